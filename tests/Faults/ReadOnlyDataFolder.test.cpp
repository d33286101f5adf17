// The data folder mounted read-only (a private bind mount in a user namespace, so no root is
// needed and nothing outside the test sees it): the game plays on with one warning, reads what
// was saved before, and the saved file is the same afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Prefs/KeyValueStore.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/GrellProcess.h"

namespace grell::testing {
namespace {

namespace fs = std::filesystem;

bool CanMountPrivately() { return std::system("unshare -rm true >/dev/null 2>&1") == 0; }

TEST(ReadOnlyDataFolder, TheGamePlaysOnWithAWarningAndKeepsWhatWasSaved) {
    if (!CanMountPrivately()) GTEST_SKIP() << "no user namespaces here (unshare -rm fails), so no read-only mount";
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite";
    {
        engine::LogCapture quiet;
        auto store = engine::KeyValueStore::Open(file);
        store->Set("saved-before", "kept");
        ASSERT_TRUE(store->Commit());
    }
    const std::string dir = Quoted(folder.Path().string());
    const std::string readOnly =
        "unshare -rm sh -c 'mount --bind -o ro \"$1\" \"$1\" && shift && exec \"$@\"' mount " + dir;
    const GrellRun run = RunGrell("--headless --autoplay --seed 1 --data-dir " + dir, {}, readOnly);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[warning] The saved preferences at " + file.string() +
                              " cannot be written; changes this session are kept in memory only."),
              std::string::npos)
        << run.output;
    // Read-only is not broken: the store must not be given up on or moved aside.
    EXPECT_EQ(run.output.find("could not be read"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("cannot be stored"), std::string::npos) << run.output;

    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
    engine::LogCapture quiet;
    auto store = engine::KeyValueStore::Open(file);
    EXPECT_EQ(store->Get("saved-before"), "kept");
    EXPECT_TRUE(quiet.Lines().empty());
}

}  // namespace
}  // namespace grell::testing
