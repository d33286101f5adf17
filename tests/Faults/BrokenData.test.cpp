// A missing or malformed scene or settings file in the game's data: grell stops with exit
// status 1 and one clear line naming the file, and nothing crashes on the way.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/Support/EngineFixture.h"
#include "tests/Support/GrellProcess.h"

namespace grell::testing {
namespace {

namespace fs = std::filesystem;

enum class Fault { Malformed, Missing };

struct BrokenFile {
    const char* file;  // under Assets/
    Fault fault;
    const char* named;  // what the error line must say
};

std::ostream& operator<<(std::ostream& out, const BrokenFile& c) {
    return out << c.file << (c.fault == Fault::Missing ? " missing" : " malformed");
}

class BrokenData : public ::testing::TestWithParam<BrokenFile> {
protected:
    TempFolder folder;
    fs::path Assets() const { return folder.Path() / "Assets"; }
};

TEST_P(BrokenData, StopsWithStatusOneAndNamesTheFile) {
    const BrokenFile& c = GetParam();
    fs::copy(SourceAssets(), Assets(), fs::copy_options::recursive);
    if (c.fault == Fault::Missing) {
        ASSERT_TRUE(fs::remove(Assets() / c.file));
    } else {
        std::ofstream(Assets() / c.file, std::ios::trunc) << "{\"objects\": [1,";
    }
    const GrellRun run = RunGrell("--headless --autoplay --seed 1 --assets " + Quoted(Assets().string()) +
                                  " --data-dir " + Quoted((folder.Path() / "data").string()));
    EXPECT_EQ(run.status, 1) << run.output;
    const std::size_t line = run.output.find("grell: ");
    ASSERT_NE(line, std::string::npos) << run.output;
    const std::string reason = run.output.substr(line, run.output.find('\n', line) - line);
    EXPECT_NE(reason.find(c.named), std::string::npos) << reason;
    for (const char* crash : {"runtime error", "AddressSanitizer", "terminate called", "Segmentation"})
        EXPECT_EQ(run.output.find(crash), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenData,
    ::testing::Values(BrokenFile{"Scenes/Menu.json", Fault::Malformed, "Assets/Scenes/Menu.json: not valid JSON"},
                      BrokenFile{"Scenes/Menu.json", Fault::Missing, "there is no Assets/Scenes/Menu.json"},
                      BrokenFile{"Resources/VantorSDK/RuntimeSettings.json", Fault::Malformed,
                                 "Assets/Resources/VantorSDK/RuntimeSettings.json: not valid JSON"},
                      BrokenFile{"Resources/VantorSDK/RuntimeSettings.json", Fault::Missing,
                                 "VantorSDK/RuntimeSettings is missing"},
                      BrokenFile{"Resources/VantorSDK/RuntimeAssets.json", Fault::Missing, "VantorSDK/RuntimeAssets"},
                      BrokenFile{"Resources/Mediation/LumenSimulation.json", Fault::Malformed,
                                 "Resources/Mediation/LumenSimulation.json: is not valid JSON"},
                      BrokenFile{"Resources/Localization/Terms.json", Fault::Missing,
                                 "Resources/Localization/Terms.json: cannot be opened"}));

// A scene the menu loads later (not the first one) is checked when it is asked for: the
// autoplay run reaches the menu, then fails on the level with the file named.
TEST(BrokenLevel, ALevelThatCannotBeReadEndsTheRunWithItsName) {
    TempFolder folder;
    const fs::path assets = folder.Path() / "Assets";
    fs::copy(SourceAssets(), assets, fs::copy_options::recursive);
    std::ofstream(assets / "Scenes" / "Gane.json", std::ios::trunc) << "{\"objects\": {}}";
    const GrellRun run = RunGrell("--headless --autoplay --seed 1 --assets " + Quoted(assets.string()) +
                                  " --data-dir " + Quoted((folder.Path() / "data").string()));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("Assets/Scenes/Gane.json"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace grell::testing
