// The windowed start opens the sound device beside the window; what the log says, and in which
// order, stays what it was when the two came one after the other.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Support/EngineFixture.h"
#include "tests/Support/GrellProcess.h"

namespace grell::testing {
namespace {

// The engine's log lines ("[level] text"), without what the sound and GL libraries print.
std::vector<std::string> LogLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[info] ", 0) == 0 || line.rfind("[warning] ", 0) == 0 || line.rfind("[error] ", 0) == 0)
            lines.push_back(line);
    return lines;
}

// The index of the first line that starts with `start`, or -1.
int IndexOf(const std::vector<std::string>& lines, const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
    return -1;
}

struct AudioCase {
    const char* name;
    const char* drivers;   // ALSOFT_DRIVERS: OpenAL Soft's null output, or a driver that is not there
    const char* expected;  // the audio line the start writes
};

class WindowedStartTest : public ::testing::TestWithParam<AudioCase> {};

// The window's line, then the settings file's warning, then the device's line, then the first
// line of the SDK's start: the order of a start that opened them one after the other.
TEST_P(WindowedStartTest, TheDevicesLinesComeAfterTheWindowsAndTheSettingsWarning) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "config");
    std::ofstream(folder.Path() / "config" / "settings.json") << "{ not json";
    const GrellRun run = RunGrell("--scene LoopProof --frames 2 --data-dir '" + (folder.Path() / "data").string() +
                                      "' --config-dir '" + (folder.Path() / "config").string() + "'",
                                  std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=") + GetParam().drivers);
    ASSERT_EQ(run.status, 0) << run.output;
    if (run.output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL context could be created here: " << run.output;
    const std::vector<std::string> lines = LogLines(run.output);
    const int window = IndexOf(lines, "[info] Graphics: ");
    const int settings = IndexOf(lines, "[warning] Settings file ");
    const int audio = IndexOf(lines, GetParam().expected);
    const int sdk = IndexOf(lines, "[info] VantorSDK: Logger by Host.");
    EXPECT_EQ(window, 0) << run.output;
    EXPECT_EQ(settings, window + 1) << run.output;
    EXPECT_EQ(audio, settings + 1) << run.output;
    EXPECT_EQ(sdk, audio + 1) << run.output;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("] Audio: ") != std::string::npos; }),
              1)
        << run.output;
}

INSTANTIATE_TEST_SUITE_P(DeviceAndNoDevice, WindowedStartTest,
                         ::testing::Values(AudioCase{"Device", "null", "[info] Audio: OpenAL output on '"},
                                           AudioCase{"NoDevice", "nosuchdriver",
                                                     "[warning] Audio: no OpenAL output device could be opened; "
                                                     "playing silently without one."}),
                         [](const ::testing::TestParamInfo<AudioCase>& testInfo) { return testInfo.param.name; });

// Without a window the game runs headless on the null audio, as before: the device opened
// beside the window is dropped with its lines.
TEST(WindowedStart, WhenNoWindowOpensTheDeviceAndItsLinesAreDropped) {
    TempFolder folder;
    const GrellRun run = RunGrell("--scene LoopProof --frames 2 --data-dir '" + folder.Path().string() + "'",
                                  "SDL_VIDEODRIVER=nosuchvideo ALSOFT_DRIVERS=null");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> lines = LogLines(run.output);
    EXPECT_EQ(IndexOf(lines, "[warning] Window: "), 0) << run.output;
    EXPECT_NE(run.output.find("; running headless."), std::string::npos) << run.output;
    EXPECT_EQ(IndexOf(lines, "[info] Audio: "), -1) << run.output;
    EXPECT_EQ(IndexOf(lines, "[warning] Audio: "), -1) << run.output;
    EXPECT_EQ(IndexOf(lines, "[info] VantorSDK: Logger by Host."), 1) << run.output;
}

}  // namespace
}  // namespace grell::testing
