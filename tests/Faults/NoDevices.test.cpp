// No sound device and no display: the game still starts and plays.
#include <string>

#include <gtest/gtest.h>

#include "tests/Support/EngineFixture.h"
#include "tests/Support/GrellProcess.h"

namespace grell::testing {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class NoDevices : public ::testing::Test {
protected:
    TempFolder folder;
    std::string DataDir() const { return " --data-dir " + Quoted(folder.Path().string()); }
};

TEST_F(NoDevices, WithoutASoundDeviceAHeadlessRoundIsWon) {
    const GrellRun run = RunGrell("--headless --autoplay --seed 1" + DataDir(), "ALSOFT_DRIVERS=null");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Autoplay: 1 of 1 round(s) won."), std::string::npos) << run.output;
}

// With a window the OpenAL device is opened; its null driver stands for a machine without one.
// (Mesa's GL driver leaks on purpose, so a sanitizer build must not count leaks here.)
TEST_F(NoDevices, WithAWindowButNoSoundDeviceTheGameRuns) {
    const GrellRun run = RunGrell("--frames 30 --scene Menu" + DataDir(),
                                  "ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST_F(NoDevices, WithoutADisplayItFallsBackToHeadlessWithOneWarningAndPlays) {
    const GrellRun run = RunGrell("--autoplay --seed 1" + DataDir(), "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run.output, "running headless"), 1u) << run.output;
    EXPECT_EQ(Count(run.output, "[warning] Window: "), 1u) << run.output;
    EXPECT_NE(run.output.find("Autoplay: 1 of 1 round(s) won."), std::string::npos) << run.output;
}

}  // namespace
}  // namespace grell::testing
