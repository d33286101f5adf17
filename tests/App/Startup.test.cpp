// Runs the real executable, as a player or a script would.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/Support/EngineFixture.h"
#include "tests/Support/GrellProcess.h"

namespace grell::testing {
namespace {

class StartupTest : public ::testing::Test {
protected:
    TempFolder folder;
    // The saves and the settings both in the test's folder, so the user's own stay out of it.
    std::string DataDir() const {
        return "--data-dir '" + folder.Path().string() + "' --config-dir '" + (folder.Path() / "config").string() + "'";
    }
    void WriteSettings(const std::string& json) const {
        std::filesystem::create_directories(folder.Path() / "config");
        std::ofstream(folder.Path() / "config" / "settings.json") << json;
    }
};

// The built-in player plays through the same look path as a person, so it has to adapt its
// hand to the player's look settings; it still wins with each of them.
class AutoplayLookSettingsTest : public StartupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AutoplayLookSettingsTest, TheBuiltInPlayerWinsWithTheseLookSettings) {
    WriteSettings(GetParam());
    GrellRun run = RunGrell("--headless --autoplay --seed 1 " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Autoplay: 1 of 1 round(s) won."), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Settings file"), std::string::npos) << run.output;  // read without a warning
}

INSTANTIATE_TEST_SUITE_P(InvertedSlowAndFast, AutoplayLookSettingsTest,
                         ::testing::Values(R"({"invertLook": true})", R"({"lookSensitivity": 0.25})",
                                           R"({"lookSensitivity": 4})",
                                           R"({"lookSensitivity": 0.25, "invertLook": true})"));

TEST_F(StartupTest, HeadlessFramesExitZero) {
    GrellRun run = RunGrell("--headless --frames 3 --scene LoopProof " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(StartupTest, ExitStatusTwoForBadArgumentsAndOneForAFailureWithItsReason) {
    GrellRun bad = RunGrell("--frames nope");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--frames needs a positive whole number"), std::string::npos) << bad.output;
    GrellRun missing = RunGrell("--headless --scene NoSuchScene " + DataDir());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("grell: Scene 'NoSuchScene' cannot be loaded"), std::string::npos) << missing.output;
    GrellRun noAssets = RunGrell("--headless --assets '" + folder.Path().string() + "' " + DataDir());
    EXPECT_EQ(noAssets.status, 1);
    EXPECT_NE(noAssets.output.find("the game's data was not found"), std::string::npos) << noAssets.output;
}

TEST_F(StartupTest, HelpAndVersion) {
    GrellRun help = RunGrell("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--autoplay"), std::string::npos);
    GrellRun version = RunGrell("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("grell ", 0), 0u) << version.output;
}

// `grell` answers the command line by itself and starts the game program beside it for the
// rest: alone in a folder it still answers --version, --help and wrong arguments, and a run
// fails with a reason instead of crashing or doing nothing.
TEST_F(StartupTest, TheCommandLineAnswersAloneAndSaysWhenTheGameIsMissing) {
    const std::filesystem::path alone = folder.Path() / "bin" / "grell";
    std::filesystem::create_directories(alone.parent_path());
    std::filesystem::copy_file(GRELL_EXECUTABLE, alone);
    const auto run = [&](const std::string& arguments) { return RunProgram(alone.string(), arguments); };
    const GrellRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, RunGrell("--version").output);
    EXPECT_EQ(run("--help").output, RunGrell("--help").output);
    const GrellRun bad = run("--frames nope");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--frames needs a positive whole number"), std::string::npos) << bad.output;
    const GrellRun play = run("--headless --frames 1 " + DataDir());
    EXPECT_EQ(play.status, 1);
    EXPECT_NE(play.output.find("grell-game"), std::string::npos) << play.output;
}

TEST_F(StartupTest, LogFileGetsTheLines) {
    std::string file = (folder.Path() / "grell.log").string();
    GrellRun run = RunGrell("--headless --frames 2 --scene LoopProof --log-file '" + file + "' " + DataDir());
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[info] Loop proof scene started."), std::string::npos) << text;
}

// As a phone player: every press is a tap through the event system (none is pressed for it),
// walking is the on-screen stick, looking a swipe and each answer a tap on the use button.
// The listening player plays whole rounds from what it hears and sees: each run ends in a won
// or lost round (never a stall), and by ear alone it finds and answers voices.
TEST_F(StartupTest, AutoplayByEarPlaysRoundsToTheirEndAndFindsVoicesByEar) {
    int right = 0;
    for (const char* seed : {"2", "3", "14"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        GrellRun run = RunGrell(std::string("--headless --autoplay=ear --seed ") + seed + " " + DataDir());
        const bool ended = run.output.find("Autoplay: round won.") != std::string::npos ||
                           run.output.find("Autoplay: round lost.") != std::string::npos;
        EXPECT_TRUE(ended) << run.output;
        EXPECT_EQ(run.output.find("Autoplay: failed"), std::string::npos) << run.output;
        EXPECT_EQ(run.status, run.output.find("Autoplay: 1 of 1 round(s) won.") != std::string::npos ? 0 : 1);
        for (std::size_t at = run.output.find("answered; right."); at != std::string::npos;
             at = run.output.find("answered; right.", at + 1))
            ++right;
    }
    EXPECT_GE(right, 8) << "voices answered right by ear over three rounds";
}

TEST_F(StartupTest, MobileAutoplayWinsByTouchAlone) {
    GrellRun run = RunGrell("--headless --autoplay --mobile --seed 1 " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Autoplay: 1 of 1 round(s) won."), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("without a pointer"), std::string::npos) << run.output;
}

// What the caller asked for and did not get is not a success, though nothing else went wrong.
// As a desktop player: every button is clicked with the mouse through the event system, also
// the level's Start while the start interstitial covers it (the player waits for it to close).
TEST_F(StartupTest, DesktopAutoplayWinsWithTheMouseAlone) {
    GrellRun run = RunGrell("--headless --autoplay --seed 1 " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Autoplay: 1 of 1 round(s) won."), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("without a pointer"), std::string::npos) << run.output;
}

TEST_F(StartupTest, ARunThatFallsShortOfWhatWasAskedExitsOne) {
    struct Case {
        const char* what;
        std::string arguments;
        const char* says;
    };
    const std::string unwritable = (folder.Path() / "no-such-folder" / "shot.png").string();
    const Case cases[] = {
        {"autoplay cut short by --frames", "--headless --autoplay --seed 1 --frames 50",
         "Autoplay: stopped before the round(s) ended."},
        {"a screenshot that cannot be written",
         "--headless --frames 2 --scene LoopProof --screenshot '" + unwritable + "'", "Could not write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GrellRun run = RunGrell(c.arguments + " " + DataDir());
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    const std::string written = (folder.Path() / "shot.png").string();
    GrellRun shot = RunGrell("--headless --frames 2 --scene LoopProof --screenshot '" + written + "' " + DataDir());
    EXPECT_EQ(shot.status, 0) << shot.output;
    EXPECT_TRUE(std::ifstream(written).good());
}

}  // namespace
}  // namespace grell::testing
