// A full disk under the prefs store (through the SQLite fault seam): a commit fails with one
// warning and keeps its changes pending, reads still see them, what was committed before
// stays, and the next commit after space comes back writes everything. A screenshot or log
// file on a full device (/dev/full) is reported, not taken for written.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "tests/Faults/FaultyVfs.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/GrellProcess.h"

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
        if (line.level == engine::LogLevel::Warning && line.text.find("could not be written") != std::string::npos)
            ++warnings;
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

// A screenshot on a full disk was logged as written, left truncated and the run exited 0.
TEST(DiskFullProcess, AScreenshotThatCannotBeWrittenIsAnErrorWithStatusOne) {
    TempFolder folder;
    const std::string environment = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0";
    const std::string data = " --data-dir " + Quoted(folder.Path().string());
    const GrellRun full = RunGrell("--scene Menu --frames 5 --screenshot /dev/full" + data, environment);
    if (full.output.find("OpenGL") != std::string::npos && full.output.find("no GL") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL";
    EXPECT_EQ(full.status, 1) << full.output;
    EXPECT_EQ(full.output.find("Screenshot written"), std::string::npos) << full.output;
    EXPECT_NE(full.output.find("Could not write /dev/full"), std::string::npos) << full.output;

    const std::string shot = (folder.Path() / "shot.png").string();
    const GrellRun good = RunGrell("--scene Menu --frames 5 --screenshot " + Quoted(shot) + data, environment);
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "no temporary file is left";
}

// A log file on a full disk was silently partial.
TEST(DiskFullProcess, ALogFileThatCannotBeWrittenIsOneWarningOnStderr) {
    TempFolder folder;
    const GrellRun run =
        RunGrell("--headless --frames 30 --log-file /dev/full --data-dir " + Quoted(folder.Path().string()),
                 "ALSOFT_DRIVERS=null");
    EXPECT_EQ(run.status, 0) << run.output;
    std::size_t warnings = 0;
    for (std::size_t at = run.output.find("The log file /dev/full could not be written"); at != std::string::npos;
         at = run.output.find("The log file /dev/full could not be written", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u) << run.output;
}

}  // namespace
}  // namespace grell::testing
