// A full disk under the prefs store (through the SQLite fault seam): a commit fails with one
// warning and keeps its changes pending, reads still see them, what was committed before
// stays, and the next commit after space comes back writes everything.
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "tests/Faults/FaultyVfs.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

class DiskFull : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path File() const { return folder.Path() / "prefs.sqlite"; }
    engine::LogCapture log;
    FaultyVfs vfs;
};

TEST_F(DiskFull, ACommitFailsOnceWithOneWarningAndNothingIsLost) {
    auto store = engine::KeyValueStore::Open(File());
    ASSERT_TRUE(store->Persistent());
    store->Set("before", "saved");
    ASSERT_TRUE(store->Commit());

    vfs.SetDiskFull(true);
    store->Set("during", std::string(100000, 'd'));  // larger than a page: it must reach the disk
    store->Set("before", "changed");
    EXPECT_FALSE(store->Commit());
    EXPECT_FALSE(store->Commit());
    EXPECT_GT(vfs.FailedWrites(), 0);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->Get("before"), "changed");
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.text.find("could not be written") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);

    // What another session would read now: the last commit that went through.
    vfs.SetDiskFull(false);
    {
        auto reader = engine::KeyValueStore::Open(File());
        EXPECT_EQ(reader->Get("before"), "saved");
        EXPECT_FALSE(reader->Has("during"));
    }
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingChanges());
    store.reset();
    auto reopened = engine::KeyValueStore::Open(File());
    EXPECT_EQ(reopened->Get("before"), "changed");
    EXPECT_EQ(reopened->Get("during"), std::string(100000, 'd'));
}

}  // namespace
}  // namespace grell::testing
