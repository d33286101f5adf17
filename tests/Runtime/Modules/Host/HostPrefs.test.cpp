// The engine-backed prefs store over a real (in-memory) key-value store: the persisted format
// byte for byte, what is written when, separate containers and reloads.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Runtime/Modules/Host/HostPrefs.h"
#include "tests/Support/EngineFixture.h"

namespace {

using dorvane::VantorGames::HostModules::HostPrefs;

// Every test starts with its own empty in-memory store, bound to the static PlayerPrefs before the
// body runs, so each HostPrefs built in a body works on that store. Tests also read and plant raw
// entries directly on the store, past the prefs object, to tell what was written from what is only
// held in memory.
class HostPrefsTest : public grell::testing::EngineFixture {
protected:
    HostPrefsTest() : store(engine::KeyValueStore::InMemory()) { engine::PlayerPrefs::Bind(store.get()); }
    // The body runs before the members are destroyed, so the binding is dropped while the store
    // still exists. Otherwise the static binding would keep a dangling pointer into the next test.
    ~HostPrefsTest() override { engine::PlayerPrefs::Bind(nullptr); }

    // An absent entry comes back as nullopt, which keeps "never written" apart from an entry that
    // was written but holds little, such as "{}".
    std::optional<std::string> Entry(const std::string& key) const { return store->Get(key); }

    std::unique_ptr<engine::KeyValueStore> store;
};

TEST_F(HostPrefsTest, ReadingAnEmptyStoreAnswersDefaultsAndWritesNothing) {
    HostPrefs prefs;
    EXPECT_TRUE(prefs.GetBool("sound", true));
    // Asking with a default must not insert the key; the true returned above is only the caller's
    // fallback.
    EXPECT_FALSE(prefs.HasKey("sound"));
    EXPECT_EQ(prefs.GetString("name", std::nullopt), std::nullopt);
    EXPECT_FALSE(Entry("json-data").has_value());
}

TEST_F(HostPrefsTest, ImportantSetWritesTheEntryOnceAndOnlyOnChange) {
    HostPrefs prefs;
    EXPECT_TRUE(prefs.SetBool("sound", false, true));
    EXPECT_EQ(Entry("json-data"), R"({"sound":false})");
    store->Set("json-data", "marker");  // a further write would replace it
    // The comparison is with the value in memory, not with the stored text, so the foreign marker
    // goes unnoticed and stays.
    EXPECT_FALSE(prefs.SetBool("sound", false, true));
    EXPECT_EQ(Entry("json-data"), "marker");
}

TEST_F(HostPrefsTest, PersistedFormatIsCompactJsonWithBase64Texts) {
    HostPrefs prefs;
    prefs.SetBool("sound", true, true);
    EXPECT_EQ(Entry("json-data"), R"({"sound":true})");
    prefs.SetString("name", "abc", true);
    EXPECT_EQ(Entry("json-data"), R"({"name":"YWJj","sound":true})");
    prefs.SetInt("LastLevel", 3, true);
    prefs.SetFloat("volume", 0.1f, true);
    // 0.1f is written in its short form, not as the longer decimal of the float widened to a
    // double.
    EXPECT_EQ(Entry("json-data"), R"({"LastLevel":3,"name":"YWJj","sound":true,"volume":0.1})");
    prefs.SetObject("code", 27, true);
    // Keys are sorted by byte value, not by insertion: "LastLevel" precedes "code" because
    // capitals sort before small letters. The object 27 is first turned into the text "27" and
    // then stored like a string, hence "Mjc=".
    EXPECT_EQ(Entry("json-data"), R"({"LastLevel":3,"code":"Mjc=","name":"YWJj","sound":true,"volume":0.1})");
}

TEST_F(HostPrefsTest, NonImportantSetChangesMemoryOnly) {
    HostPrefs prefs;
    // The result reports a write to the store, not a change of value, so it is false although the
    // two lines below see the new value.
    EXPECT_FALSE(prefs.SetBool("sound", true, false));
    EXPECT_TRUE(prefs.HasKey("sound"));
    EXPECT_TRUE(prefs.GetBool("sound", false));
    EXPECT_FALSE(Entry("json-data").has_value());
    prefs.Save();
    EXPECT_EQ(Entry("json-data"), R"({"sound":true})");
}

TEST_F(HostPrefsTest, FloatToleranceDecidesWhetherASetIsAChange) {
    struct Case {
        float stored;
        bool changes;
    };
    // The differences from 0.5 are about 0.0000005 and 0.000002, so the tolerance lies between
    // them. Both are distinct floats, and an exact comparison would report a change in each case.
    for (const Case c : {Case{0.5000005f, false}, Case{0.5000020f, true}}) {
        // The store is shared by both passes, so the value left by the previous one has to go
        // first.
        store->Set("json-data", "");
        HostPrefs prefs;
        prefs.SetFloat("v", c.stored, true);
        EXPECT_EQ(prefs.SetFloat("v", 0.5f, true), c.changes) << c.stored;
    }
}

TEST_F(HostPrefsTest, AnIntegerReadBackFromStorageDiffersFromTheSameIntegerSet) {
    {
        HostPrefs prefs;
        prefs.SetInt("best", 120, true);
        prefs.SetBool("sound", true, true);
        EXPECT_FALSE(prefs.SetInt("best", 120, true));
    }
    // The first object is gone by now, so this one can know the values only through the stored
    // JSON.
    HostPrefs reloaded;
    EXPECT_EQ(reloaded.GetInt("best", 0), 120);
    EXPECT_TRUE(reloaded.SetInt("best", 120, true));      // held as a 64-bit integer after the reload
    EXPECT_FALSE(reloaded.SetBool("sound", true, true));  // booleans compare equal across it
}

TEST_F(HostPrefsTest, DeleteChangesMemoryUntilTheNextWrite) {
    {
        HostPrefs prefs;
        prefs.SetBool("sound", true, true);
        prefs.DeleteKey("sound");
        EXPECT_FALSE(prefs.HasKey("sound"));
    }
    HostPrefs restarted;
    EXPECT_TRUE(restarted.HasKey("sound"));  // the delete was never written
    restarted.DeleteAll();
    restarted.Save();
    // Deleting everything and saving leaves an empty object in the store; the entry itself is not
    // removed.
    EXPECT_EQ(Entry("json-data"), "{}");
}

TEST_F(HostPrefsTest, StringsRoundTripAndEmptyTextIsStoredEmpty) {
    HostPrefs prefs;
    EXPECT_TRUE(prefs.SetString("greeting", "Привет, мир", true));
    EXPECT_EQ(prefs.GetString("greeting", std::nullopt), "Привет, мир");
    EXPECT_TRUE(prefs.SetString("empty", "", true));
    // Storing an empty text logs this error from the encoder, yet the set still succeeds and
    // counts as a write.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EncodeBase64: Input string is null or empty."));
    EXPECT_EQ(prefs.GetString("empty", std::nullopt), "");
    EXPECT_NE(Entry("json-data")->find(R"("empty":"")"), std::string::npos);
}

TEST_F(HostPrefsTest, ContainersAreSeparateEntries) {
    HostPrefs prefs;
    prefs["a"].SetInt("x", 1, true);
    prefs["b"].SetInt("x", 2, true);
    // Both lookups must give the same object, since a container holds unsaved values in memory.
    EXPECT_EQ(&prefs["a"], &prefs["a"]);
    EXPECT_EQ(Entry("a"), R"({"x":1})");
    EXPECT_EQ(Entry("b"), R"({"x":2})");
    EXPECT_FALSE(prefs.HasKey("x"));
    prefs.DeleteAll();
    prefs.Save();
    EXPECT_EQ(Entry("a"), R"({"x":1})");
    // Deleting and saving the outer container touches its own entry only; "a" keeps its value.
    EXPECT_EQ(Entry("json-data"), "{}");
}

TEST_F(HostPrefsTest, MalformedEntryStartsEmptyAndIsReplacedByTheNextWrite) {
    store->Set("json-data", "{not json");
    HostPrefs prefs;
    EXPECT_FALSE(prefs.HasKey("sound"));
    bool reported = false;
    // The middle of the line is the parser's own message, so only the fixed start and end are
    // matched.
    for (const auto& line : log.Lines())
        reported |= line.level == engine::LogLevel::Info &&
                    line.text.starts_with("IsValidJSON catched an exception: ") &&
                    line.text.ends_with(" fallback for default.");
    EXPECT_TRUE(reported);
    prefs.SetBool("sound", true, true);
    EXPECT_EQ(Entry("json-data"), R"({"sound":true})");
}

TEST_F(HostPrefsTest, StoredTextThatIsNotBase64IsAFormatError) {
    // The entry is valid JSON and loads normally. The text has a legal Base64 length of four, but
    // "%" is outside the alphabet, so the failure comes only when the value is decoded on reading.
    store->Set("json-data", R"({"name":"%%%%"})");
    HostPrefs prefs;
    EXPECT_THROW(prefs.GetString("name", std::nullopt), engine::FormatException);
    EXPECT_TRUE(prefs.HasKey("name"));  // the container is unchanged
}

TEST_F(HostPrefsTest, AnImportantWriteWithNoStoreBoundReportsNothingStored) {
    engine::PlayerPrefs::Bind(nullptr);
    HostPrefs unbound;
    EXPECT_FALSE(unbound.SetBool("sound", false, true)) << "not written, so not reported written";
    EXPECT_FALSE(unbound.SetInt("LastLevel", 2, true));
    unbound.Save();
    // The default passed is true, so false can only come from memory.
    EXPECT_FALSE(unbound.GetBool("sound", true)) << "memory still holds the value";
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Warning &&
            line.text.find("no key-value store is bound") != std::string::npos)
            ++warnings;
    // Three writes were attempted, two sets and one Save, but the warning is logged a single time.
    EXPECT_EQ(warnings, 1) << "warned once";

    engine::PlayerPrefs::Bind(store.get());
    // The same object picks up the new binding, so the store is looked up when writing. True
    // differs from the false in memory, which makes this set a change.
    EXPECT_TRUE(unbound.SetBool("sound", true, true)) << "written once a store is bound";
    EXPECT_TRUE(store->Has("json-data"));
}

}  // namespace
