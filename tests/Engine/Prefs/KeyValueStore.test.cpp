/*
 * Exercises a key-value store kept in an SQLite file: reads see changes at once, and a commit
 * makes them last. Tests often write through one store, let a block's end destroy it, then open
 * the same path again, so the second store can know the values only from disk. Others begin with a
 * damaged file, a folder that refuses writes, or a process killed while writing. The fixture gives
 * each test its own folder and log capture.
 */
#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Engine/Prefs/KeyValueStore.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {
namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    engine::LogCapture log;
    fs::path File() const { return folder.Path() / "prefs.sqlite"; }
};

TEST_F(KeyValueStoreTest, ReadsSeeWritesAtOnceAndCommitsPersist) {
    {
        auto store = engine::KeyValueStore::Open(File());
        ASSERT_TRUE(store->Persistent());
        store->Set("sound", "true");
        EXPECT_EQ(store->Get("sound"), "true");
        store->Set("gone", "x");
        store->Delete("gone");
        EXPECT_FALSE(store->Has("gone"));
        EXPECT_TRUE(store->Commit());
        store->Set("uncommitted", "kept by the destructor's commit");
    }
    auto reopened = engine::KeyValueStore::Open(File());
    EXPECT_EQ(reopened->Get("sound"), "true");
    EXPECT_FALSE(reopened->Has("gone"));
    EXPECT_TRUE(reopened->Has("uncommitted"));
    reopened->DeleteAll();
    // Set after DeleteAll within the same commit, so the order of the two must be kept for this
    // key to survive.
    reopened->Set("after", "1");
    reopened->Commit();
    // The store above is still open, so this one sees what Commit wrote, not what a destructor
    // saved.
    auto again = engine::KeyValueStore::Open(File());
    EXPECT_FALSE(again->Has("sound"));
    EXPECT_EQ(again->Get("after"), "1");
}

TEST_F(KeyValueStoreTest, KeysAndValuesComeBackWhole) {
    // The explicit length keeps the bytes after the NUL; without it the key would be just "a". The
    // 12 below does the same for 6 + 1 + 5 bytes.
    const std::string key("a\0key", 5);
    const std::vector<std::string> values = {std::string("before\0after", 12), std::string(3, '\0'), "",
                                             "gr\u00f6\u00dfe \u2713", std::string(100000, 'x')};
    for (const std::string& value : values) {
        {
            auto store = engine::KeyValueStore::Open(File());
            store->Set(key, value);
            ASSERT_TRUE(store->Commit());
        }
        auto reopened = engine::KeyValueStore::Open(File());
        // Tells a saved empty value from a missing key.
        ASSERT_TRUE(reopened->Has(key));
        EXPECT_EQ(reopened->Get(key), value);
    }
}

TEST_F(KeyValueStoreTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Open.
    std::ofstream(File()) << "this is not a database, just some text that is long enough to be a header......";
    auto store = engine::KeyValueStore::Open(File());
    EXPECT_TRUE(store->Persistent());
    EXPECT_FALSE(store->Has("anything"));
    // What follows "broken-" is left open, so only the start of the name is compared.
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        movedAside |= entry.path().filename().string().rfind("prefs.sqlite.broken-", 0) == 0;
    EXPECT_TRUE(movedAside);
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
}

TEST_F(KeyValueStoreTest, ReadOnlyFolderKeepsSavedValuesAndRunsOnInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    {
        auto store = engine::KeyValueStore::Open(File());
        store->Set("sound", "false");
    }
    // SQLite can then open the file but cannot create its side files next to it.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto store = engine::KeyValueStore::Open(File());
    EXPECT_EQ(store->Get("sound"), "false");
    store->Set("sound", "true");
    EXPECT_EQ(store->Get("sound"), "true");
    // Gives write permission back so that the folder's contents can be deleted.
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

// A writer updates every key to the same counter in each frame's transaction; killing it at a
// random moment must leave a readable store whose keys all hold one committed counter.
TEST_F(KeyValueStoreTest, KilledMidWriteReopensWithEveryKeyAtItsOldOrNewValue) {
    // A fixed seed repeats the same delays, though where a kill lands still depends on scheduling.
    std::mt19937 random(12345);
    constexpr int kKeys = 20;
    for (int trial = 0; trial < 12; ++trial) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::SetStderrEnabled(false);
            auto store = engine::KeyValueStore::Open(File());
            // The child stays in this loop until it is killed, so it never returns into the test
            // framework.
            for (long counter = 1;; ++counter) {
                for (int k = 0; k < kKeys; ++k)
                    store->Set("key" + std::to_string(k), std::to_string(counter) + std::string(200, 'x'));
                store->Commit();
            }
        }
        // Waits between 2,000 and 31,999 microseconds, so a kill may come before the first commit
        // or after many.
        usleep(static_cast<useconds_t>(2000 + random() % 30000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, and its file locks with it, before the store is reopened.
        waitpid(child, &status, 0);

        auto store = engine::KeyValueStore::Open(File());
        ASSERT_TRUE(store->Persistent()) << "trial " << trial;
        // Empty if no commit was ever made; the other keys must then be missing too, as two empty
        // optionals compare equal.
        std::optional<std::string> first = store->Get("key0");
        for (int k = 1; k < kKeys; ++k) EXPECT_EQ(store->Get("key" + std::to_string(k)), first) << "trial " << trial;
    }
    // A store replaced after corruption would pass the checks above with all its keys missing, so
    // the folder is searched for a file moved aside in any trial.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << "the store was corrupted";
}

}  // namespace
}  // namespace grell::testing
