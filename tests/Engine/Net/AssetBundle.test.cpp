// The bundle format: what Pack writes reads back, entries load by type, and every malformed
// file is refused with a reason instead of being read past its end.

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Net/AssetBundle.h"
#include "tests/Support/EngineFixture.h"

namespace {

// The field name passed to the visitor must match the "text" key in the packed JSON, or the note
// would load without its text.
struct BundleNote final : engine::DataAsset {
    std::string text;
    void VisitFields(engine::FieldVisitor& visitor) override { visitor.Field("text", text); }
};

std::vector<std::byte> Bytes(const std::string& text) {
    std::vector<std::byte> out(text.size());
    std::memcpy(out.data(), text.data(), text.size());
    return out;
}

std::vector<std::byte> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector here, so a missing tone would surface
    // later, when the clip fails to load.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Bytes(text);
}

class AssetBundleTest : public grell::testing::EngineFixture {
protected:
    // The name must equal the "$type" value in the notes/hello entry, which is how the loader
    // finds the class to create. The fixture is built anew for each test, so the same registration
    // is repeated.
    AssetBundleTest() { engine::TypeRegistry::Instance().AddAsset<BundleNote>("BundleNote"); }

    std::vector<engine::AssetBundle::Entry> entries = {
        {"notes/hello", "data", Bytes(R"({"$type": "BundleNote", "text": "hi"})")},
        {"sounds/tone", "audio", FileBytes(grell::testing::SourceAssets() / "StreamingAssets" / "test_tone.wav")},
        {"raw", "bytes", Bytes("xyz")},
    };
};

TEST_F(AssetBundleTest, PackedEntriesReadBackByType) {
    std::string error;
    auto bundle = engine::AssetBundle::FromMemory("b", engine::AssetBundle::Pack(entries), error);
    ASSERT_NE(bundle, nullptr) << error;
    // The names come back sorted, not in the order packed: raw was the last entry but is listed
    // before sounds/tone.
    EXPECT_EQ(bundle->AllAssetNames(), (std::vector<std::string>{"notes/hello", "raw", "sounds/tone"}));
    EXPECT_EQ(bundle->TypeOf("raw"), "bytes");

    auto note = std::dynamic_pointer_cast<BundleNote>(bundle->LoadDataAsset("notes/hello"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "hi");
    EXPECT_EQ(bundle->LoadDataAsset("notes/hello"), note);  // loaded once

    auto clip = bundle->LoadAudioClip("sounds/tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Samples(), 0);
    EXPECT_EQ(bundle->Bytes("raw").size(), 3u);

    // Asking for the wrong type gives null, just as a missing name does.
    EXPECT_EQ(bundle->LoadAudioClip("notes/hello"), nullptr);  // not audio
    EXPECT_EQ(bundle->LoadDataAsset("missing"), nullptr);
}

TEST_F(AssetBundleTest, UnloadKeepsLoadedObjectsUnlessAskedToDropThem) {
    std::string error;
    auto bundle = engine::AssetBundle::FromMemory("b", engine::AssetBundle::Pack(entries), error);
    ASSERT_NE(bundle, nullptr);
    auto note = bundle->LoadDataAsset("notes/hello");
    // Unload(false) drops the packed bytes but keeps what was already loaded. The note is still
    // found, while the clip, not loaded before, can no longer be decoded.
    bundle->Unload(false);
    EXPECT_TRUE(bundle->Bytes("raw").empty());
    EXPECT_EQ(bundle->LoadDataAsset("notes/hello"), note);
    EXPECT_EQ(bundle->LoadAudioClip("sounds/tone"), nullptr);
    bundle->Unload(true);
    EXPECT_EQ(bundle->LoadDataAsset("notes/hello"), nullptr);
}

TEST_F(AssetBundleTest, MalformedFilesAreRefusedWithAReason) {
    const std::vector<std::byte> good = engine::AssetBundle::Pack({{"a", "bytes", Bytes("12345")}});
    // Patches one byte in a copy, so the cases stay independent of each other; the index must lie
    // within the 39 bytes of good.
    auto with = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::byte> copy = good;
        copy[at] = std::byte{value};
        return copy;
    };
    // Layout of `good`: magic 0-7, version 8-11, count 12-15, path length 16-17, "a" 18,
    // type length 19-20, "bytes" 21-25, size 26-33, data 34-38.
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
        const char* reason;
    };
    // Numbers are stored low byte first, so 0x7F at 15 makes the count 0x7F000001 and 0xFF at 17
    // makes the path length 0xFF01. The data is 5 bytes long: a size of 6 reaches one byte past
    // the end, and a size of 4 leaves one byte over. 0x80 at 33 sets the top bit of the 64-bit
    // size, which a check that adds offset and size carelessly could let through. Pack writes
    // empty and repeated paths without complaint, so refusing them falls to FromMemory.
    const std::vector<Case> cases = {
        {"empty", {}, "not an asset bundle"},
        {"bad magic", with(0, 'X'), "not an asset bundle"},
        {"header cut", std::vector<std::byte>(good.begin(), good.begin() + 10), "header is cut short"},
        {"future version", with(8, 2), "unsupported version 2"},
        {"huge count", with(15, 0x7F), "does not fit the file"},
        {"table cut", std::vector<std::byte>(good.begin(), good.begin() + 30), "table is cut short"},
        {"size past the end", with(33, 0x80), "runs past the end"},
        {"size one too big", with(26, 6), "runs past the end"},
        {"trailing bytes", with(26, 4), "after the last entry"},
        {"path length past the end", with(17, 0xFF), "table is cut short"},
        {"empty path", engine::AssetBundle::Pack({{"", "bytes", {}}}), "empty path"},
        {"duplicate path", engine::AssetBundle::Pack({{"a", "bytes", {}}, {"a", "text", {}}}), "appears twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(engine::AssetBundle::FromMemory("b", c.bytes, error), nullptr) << c.what;
        // Looks for the reason as a part of the message, so the wording around it may change
        // without breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(AssetBundleTest, AnUnreadableDataEntryLoadsAsNullWithAWarning) {
    std::string error;
    auto bundle =
        engine::AssetBundle::FromMemory("b", engine::AssetBundle::Pack({{"bad", "data", Bytes("{not json")}}), error);
    // The bundle itself is accepted because its layout is sound; the contents of an entry are
    // parsed when it is loaded, so one bad entry does not cost the others.
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadDataAsset("bad"), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
