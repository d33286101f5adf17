// Inputs the fuzz targets once crashed on (fuzz/regressions/<target>/), replayed through the
// same code, so each fix stays in place in the ordinary test run.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioMixerFile.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Net/AssetBundle.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Engine/Render/MaterialFile.h"
#include "Engine/Render/TerrainDataFile.h"
#include "Packages/Localization/TermTable.h"
#include "Packages/Mediation/SimulationSettings.h"
#include "Runtime/Modules/Host/HostPrefsContainer.h"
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

std::string Nested(std::size_t depth, const std::string& open, const std::string& close) {
    std::string text;
    text.reserve(depth * (open.size() + close.size()));
    for (std::size_t i = 0; i < depth; ++i) text += open;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

// Children nested 50,000 deep overflowed the stack in the scene's recursive object check, a
// 100,000-deep list in the term table or the mediation simulation settings while the error
// text was built; the fuzz targets found the same at smaller depths (the inputs kept in
// fuzz/regressions). Every reader now refuses nesting past its limit with its own error.
TEST(FuzzRegressions, DeepNestingIsRefusedByEveryJsonReaderWithItsOwnError) {
    engine::LogCapture log;
    const std::string children = R"({"objects": [)" + Nested(50'000, R"({"name": "a", "children": [)", "]}") + "]}";
    const std::string list = Nested(100'000, "[", "]");
    const auto names = [](const std::string& file) {
        return
            [file](const std::exception& error) { return std::string(error.what()).find(file) != std::string::npos; };
    };
    engine::Engine engine;
    try {
        engine::SceneFile::BuildFromText(engine, children, "Deep.json");
        ADD_FAILURE() << "a 50,000-deep scene was built";
    } catch (const engine::DataFileError& error) {
        EXPECT_TRUE(names("Deep.json")(error)) << error.what();
    }
    EXPECT_THROW(engine::Resources::ReadDataAsset(R"({"$type": )" + list + "}", "Deep.json"), engine::DataFileError);
    EXPECT_THROW(
        localization::TermTable::Parse(R"({"languages": ["English"], "terms": {"x": )" + list + "}}", "Terms.json"),
        engine::FormatException);
    EXPECT_THROW(lumen::ParseSimulationSettings(R"({"defaultAdUnit": {"fillRate": )" + list + "}}", "Simulation.json"),
                 engine::FormatException);
    EXPECT_THROW(engine::ParseMaterialJson(R"({"colour": )" + list + "}", "Deep.mat.json"), engine::DataFileError);
    EXPECT_THROW(engine::ParseTerrainDataJson(R"({"heights": )" + list + "}", "Deep.terrain.json"),
                 engine::DataFileError);
    EXPECT_THROW(engine::ParseAudioMixerJson(R"({"groups": )" + list + "}", "Deep.mixer.json", "Deep"),
                 engine::DataFileError);
    // At the limit a value is still read.
    EXPECT_NO_THROW(engine::ParseJson(Nested(engine::kMaxJsonDepth, "[", "]")));
    EXPECT_THROW(engine::ParseJson(Nested(engine::kMaxJsonDepth + 1, "[", "]")), std::exception);
    EXPECT_NO_THROW(engine::ParseJson(R"({"a": ")" + std::string(1000, '[') + R"("})"))
        << "brackets in a text do not nest";

    for (const fs::path& input : Inputs("scene_file"))
        EXPECT_THROW(engine::SceneFile::BuildFromText(engine, TextOf(input), "Fuzzed.json"), engine::DataFileError)
            << input;
    for (const fs::path& input : Inputs("localization_table"))
        EXPECT_THROW(localization::TermTable::Parse(TextOf(input), "Terms.json"), engine::FormatException) << input;
}

// A stored container entry keeps the saved-preferences fallback: an empty container and the
// "IsValidJSON catched an exception: " message.
TEST(FuzzRegressions, ADeeplyNestedStoredEntryReadsAsAnEmptyContainer) {
    engine::LogCapture log;
    auto store = engine::KeyValueStore::InMemory();
    engine::PlayerPrefs::Bind(store.get());
    std::vector<std::string> entries{R"({"sound": )" + Nested(100'000, "[", "]") + "}"};
    for (const fs::path& input : Inputs("prefs_entry")) entries.push_back(TextOf(input));
    for (const std::string& entry : entries) {
        store->Set("deep", entry);
        dorvane::VantorGames::HostModules::HostPrefsContainer container("deep");
        EXPECT_FALSE(container.HasKey("sound"));
        EXPECT_TRUE(container.GetBool("sound", true));
    }
    const auto& lines = log.Lines();
    EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogCapture::Line& line) {
                                return line.text.rfind("IsValidJSON catched an exception: ", 0) == 0 &&
                                       line.text.size() < 400;
                            }),
              static_cast<long>(entries.size()));
    engine::PlayerPrefs::Bind(nullptr);
}

// A wrong-typed value of any size is quoted in an error by its first 200 characters only.
TEST(FuzzRegressions, ErrorTextsQuoteOnlyTheBeginningOfAValue) {
    const std::string huge(1'000'000, 'x');
    try {
        localization::TermTable::Parse(
            R"({"languages": ["English"], "terms": {"x": {"English": [")" + huge + R"("]}}})", "Terms.json");
        ADD_FAILURE() << "a list was taken for a text";
    } catch (const engine::FormatException& error) {
        EXPECT_LT(std::string(error.what()).size(), 400u) << std::string(error.what()).substr(0, 400);
    }
    EXPECT_EQ(engine::ShortJson(nlohmann::json(huge)).size(), 204u);  // the quote, 200 characters, "..."
    EXPECT_EQ(engine::ShortJson(nlohmann::json("short")), "\"short\"");
}

}  // namespace
}  // namespace grell::testing
