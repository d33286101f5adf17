// Values of the wrong type anywhere in a mixer, terrain or material file: the reader's own
// error naming the file and the field, never the JSON library's exception text.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixerFile.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Render/MaterialFile.h"
#include "Engine/Render/TerrainDataFile.h"

namespace grell::testing {
namespace {

// One row of the table: a reader, a text with a fault in it, and the part of the message that
// proves the fault was located. The name becomes the test's suffix, so it must be unique and hold
// only characters gtest accepts.
struct WrongType {
    const char* name;
    std::function<void(const std::string& text, const std::string& source)> read;
    const char* text;
    const char* field;  // what the error must name after the file
};

// gtest prints a failing parameter through this; without it the row would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const WrongType& c) { return out << c.name; }

// These wrappers give the three parsers one signature so that they fit in the same table. Results
// are dropped because only the error matters.
void Mixer(const std::string& text, const std::string& source) { engine::ParseAudioMixerJson(text, source, "Mixer"); }
void Terrain(const std::string& text, const std::string& source) { engine::ParseTerrainDataJson(text, source); }
void MaterialFile(const std::string& text, const std::string& source) { engine::ParseMaterialJson(text, source); }

// A consistent terrain body without braces or "$type": 2 x 2 = 4 heights, and 1 x 1 x 1 layer = 1
// alphamap value. In the rows that use it, "$type" is then the only thing to complain about.
constexpr const char* kTerrainFields = R"("heightmapResolution": 2, "heights": [0, 0, 0, 0], "size": [1, 1, 1],
    "alphamapWidth": 1, "alphamapHeight": 1, "layers": [{"name": "grass"}], "alphamaps": [1])";

class DataFileTypes : public ::testing::TestWithParam<WrongType> {};

TEST_P(DataFileTypes, AWrongTypeIsNamedWithTheFileAndField) {
    const WrongType& c = GetParam();
    std::string text = c.text;
    // Rows without the placeholder pass through unchanged. The search is case-sensitive, so
    // "TerrainData" is not hit, and 7 is the placeholder's length. {"$type": 7, TERRAIN} becomes
    // {"$type": 7, "heightmapResolution": 2, ...}, and {TERRAIN} becomes a full body with no type.
    if (const auto at = text.find("TERRAIN"); at != std::string::npos) text.replace(at, 7, kTerrainFields);
    try {
        c.read(text, "Assets/Resources/Broken.json");
        ADD_FAILURE() << "accepted: " << text;
    } catch (const engine::DataFileError& error) {
        const std::string what = error.what();
        // Searching backwards from position 0 can only match at the start, so the message must
        // begin with the file and not just mention it.
        EXPECT_EQ(what.rfind("Assets/Resources/Broken.json: ", 0), 0u) << what;
        EXPECT_NE(what.find(c.field), std::string::npos) << what;
        // The JSON library puts this marker in its own exception texts, so it would show up if a
        // reader passed one on inside its own error.
        EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
    } catch (const std::exception& error) {
        // This handler has to come second: DataFileError is also a std::exception and would
        // otherwise be reported here as a failure.
        ADD_FAILURE() << "not the reader's own error: " << error.what();
    }
}

// List entries are expected by index, as in groups[0], and members by dotted path, as in
// exposed.Volume. Where "$type" is absent there is no value to quote, so those rows look for the
// type line the file should have had.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileTypes,
    ::testing::Values(
        WrongType{"MixerTypeNumber", Mixer, R"({"$type": 7})", "field \"$type\": expected \"AudioMixer\", found"},
        WrongType{"MixerTypeNull", Mixer, R"({"$type": null, "groups": []})", "field \"$type\""},
        WrongType{"MixerTypeList", Mixer, R"({"$type": ["AudioMixer"]})", "field \"$type\""},
        WrongType{"MixerTypeMissing", Mixer, R"({"groups": []})", "\"$type\": \"AudioMixer\""},
        WrongType{"MixerGroupName", Mixer, R"({"$type": "AudioMixer", "groups": [{"name": 7}]})", "groups[0]"},
        WrongType{"MixerGroupParent", Mixer, R"({"$type": "AudioMixer", "groups": [{"name": "A", "parent": 7}]})",
                  "groups[0]"},
        WrongType{"MixerExposed", Mixer, R"({"$type": "AudioMixer", "exposed": {"Volume": [1]}})", "exposed.Volume"},
        WrongType{
            "MixerDuckingDecibels", Mixer,
            R"({"$type": "AudioMixer", "groups": ["A", "B"], "ducking": [{"group": "A", "by": "B", "decibels": "x"}]})",
            "ducking[0]"},
        WrongType{"TerrainTypeNumber", Terrain, R"({"$type": 7, TERRAIN})",
                  "field \"$type\": expected \"TerrainData\", found"},
        WrongType{"TerrainTypeObject", Terrain, R"({"$type": {"name": "TerrainData"}, TERRAIN})", "field \"$type\""},
        WrongType{"TerrainTypeMissing", Terrain, R"({TERRAIN})", "\"$type\": \"TerrainData\""},
        WrongType{"TerrainResolution", Terrain,
                  R"({"$type": "TerrainData", "heightmapResolution": "two", "heights": [0, 0, 0, 0]})",
                  "heightmapResolution"},
        WrongType{"TerrainHeights", Terrain,
                  R"({"$type": "TerrainData", "heightmapResolution": 2, "heights": [0, "a"]})", "heights"},
        WrongType{"TerrainLayers", Terrain, R"({"$type": "TerrainData", "layers": [7]})", "layers"},
        WrongType{"MaterialTypeNumber", MaterialFile, R"({"$type": 7})", "\"$type\""},
        WrongType{"MaterialColour", MaterialFile, R"({"$type": "Material", "color": "red"})", "color"}),
    [](const ::testing::TestParamInfo<WrongType>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace grell::testing
