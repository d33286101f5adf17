// Inputs the fuzz targets once crashed on (fuzz/regressions/<target>/), replayed through the
// same code, so each fix stays in place in the ordinary test run.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Packages/Localization/TermTable.h"
#include "Engine/Net/AssetBundle.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Inputs(const std::string& target) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(GRELL_SOURCE_DIR) / "fuzz" / "regressions" / target))
        files.push_back(entry.path());
    return files;
}

// A sound whose header claims an impossible length made loading it throw out of
// LoadAudioClip instead of loading what is there or giving null.
TEST(FuzzRegressions, AssetBundlesLoadEveryEntryWithoutThrowing) {
    engine::LogCapture log;
    engine::Resources::SetAssetsRoot(SourceAssets());
    const std::vector<fs::path> inputs = Inputs("asset_bundle");
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto bundle = engine::AssetBundle::FromMemory(
            input.filename().string(), std::as_bytes(std::span<const char>(raw.data(), raw.size())), error);
        ASSERT_TRUE(bundle) << input << ": " << error;
        for (const std::string& path : bundle->AllAssetNames()) {
            if (bundle->TypeOf(path) == "audio") {
                EXPECT_NO_THROW(bundle->LoadAudioClip(path)) << input << " " << path;
            } else if (bundle->TypeOf(path) == "data") {
                EXPECT_NO_THROW(bundle->LoadDataAsset(path)) << input << " " << path;
            }
        }
    }
    engine::Resources::ClearCache();
}

std::string TextOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A number too large for a double made the JSON reader throw its out-of-range error, which
// escaped the readers that only caught its parse error.
TEST(FuzzRegressions, SettingsAssetsWithANumberOutOfRangeAreRefusedAsBadFiles) {
    engine::LogCapture log;
    const std::vector<fs::path> inputs = Inputs("settings_asset");
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs)
        EXPECT_THROW(engine::Resources::ReadDataAsset(TextOf(input), "VantorSDK/Fuzzed.json"), engine::DataFileError)
            << input;
}

TEST(FuzzRegressions, EveryJsonReaderRefusesANumberOutOfRangeWithItsOwnError) {
    engine::LogCapture log;
    const std::string text = R"({"objects": [], "languages": ["English"], "terms": {}, "x": 1E44444})";
    EXPECT_THROW(engine::Resources::ReadDataAsset(text, "Fuzzed.json"), engine::DataFileError);
    engine::Engine engine;
    EXPECT_THROW(engine::SceneFile::BuildFromText(engine, text, "Fuzzed.json"), engine::DataFileError);
    EXPECT_THROW(localization::TermTable::Parse(text, "Terms.json"), engine::FormatException);
}

}  // namespace
}  // namespace grell::testing
