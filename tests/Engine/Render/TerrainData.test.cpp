/*
 * Checks how a terrain's paint map is read and how terrain JSON is parsed. The first half builds a
 * small painted terrain in memory and asks for the heaviest layer under a world position, covering
 * ties, unpainted cells, positions outside the map and weight arrays of the wrong length. The
 * second half feeds JSON text to the parser, reads back accepted fields, and expects refused input
 * to throw a DataFileError naming the file and the field at fault.
 */
#include "Engine/Render/TerrainData.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Render/TerrainDataFile.h"

namespace engine {
namespace {

// A 4 × 2 paint map over a 40 × 20 terrain whose corner is at (100, 0, 200): cells are 10 × 10.
// Layers: grass, gravel, mud. Cell (x, z) weights, z = 0 row first.
TerrainData PaintedTerrain() {
    // Tests that need a broken or empty terrain start from this valid one and change a single
    // aspect, so a failure points at that change.
    TerrainData t;
    t.size = {40.0f, 5.0f, 20.0f};
    t.position = {100.0f, 0.0f, 200.0f};
    t.alphamapWidth = 4;
    t.alphamapHeight = 2;
    t.layers = {{"grass"}, {"gravel"}, {"mud"}};
    // Layers vary fastest, then x, then z, which makes 4 * 2 * 3 = 24 weights. Changing the map
    // size or the layer list means changing this array too, since a count that does not match is
    // rejected.
    t.alphamaps = {
        // z = 0
        1.0f, 0.0f, 0.0f,  // x 0: grass
        0.2f, 0.7f, 0.1f,  // x 1: gravel
        0.0f, 0.5f, 0.5f,  // x 2: tie gravel/mud -> gravel (first)
        0.0f, 0.0f, 0.0f,  // x 3: unpainted -> 0
        // z = 1
        0.0f, 0.0f, 1.0f,  // x 0: mud
        0.4f, 0.4f, 0.2f,  // x 1: tie grass/gravel -> grass
        0.1f, 0.1f, 0.8f,  // x 2: mud
        0.3f, 0.3f, 0.3f,  // x 3: three-way tie -> grass
    };
    return t;
}

struct PaintCase {
    const char* name;
    glm::vec3 position;
    std::size_t layer;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }
};

// Only the TEST_P cases use this fixture, and they run under the instantiated name
// Cases/DominantLayerTest. The plain TEST cases below share the suite name but run without a
// parameter.
class DominantLayerTest : public testing::TestWithParam<PaintCase> {};

TEST_P(DominantLayerTest, PicksTheHeaviestLayerOfTheCellUnderThePosition) {
    const TerrainData terrain = PaintedTerrain();
    // For ClearWinner the offset from the corner is (15, 5), so with 10 x 10 cells it lies in cell
    // (1, 0), whose weights 0.2, 0.7, 0.1 make layer 1 the answer.
    EXPECT_EQ(DominantLayerIndex(terrain, GetParam().position), GetParam().layer);
}

constexpr float Inf = std::numeric_limits<float>::infinity();

// Expected layers follow from the cell after clamping. FarEdgeClamps has offset (40, 20), which is
// cell (4, 2), one past the end on both axes, so cell (3, 1) answers and its three-way tie gives
// 0. BeforeCornerClamps has offset (-10, 30), so cell (0, 1) answers with mud, layer 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DominantLayerTest,
    testing::Values(
        PaintCase{"SingleLayerCell", {105.0f, 0.0f, 205.0f}, 0}, PaintCase{"ClearWinner", {115.0f, 0.0f, 205.0f}, 1},
        PaintCase{"TieGoesToTheFirst", {125.0f, 0.0f, 205.0f}, 1},
        PaintCase{"AllZeroIsLayer0", {135.0f, 0.0f, 205.0f}, 0}, PaintCase{"SecondRow", {105.0f, 0.0f, 215.0f}, 2},
        PaintCase{"TieOfFirstTwo", {115.0f, 0.0f, 215.0f}, 0}, PaintCase{"ThreeWayTie", {135.0f, 0.0f, 215.0f}, 0},
        PaintCase{"HeightIsIgnored", {115.0f, -50.0f, 205.0f}, 1},
        // floor(): a cell's lower edge belongs to it, just below belongs to the previous cell.
        PaintCase{"LowerEdgeOfCell1", {110.0f, 0.0f, 200.0f}, 1},
        PaintCase{"JustBelowCell1", {109.999f, 0.0f, 200.0f}, 0}, PaintCase{"CornerCell", {100.0f, 0.0f, 200.0f}, 0},
        // Outside the map the nearest border cell answers.
        PaintCase{"FarEdgeClamps", {140.0f, 0.0f, 220.0f}, 0},
        PaintCase{"PastFarEdgeClampsX", {500.0f, 0.0f, 205.0f}, 0},
        PaintCase{"PastFarEdgeInRow1", {141.0f, 0.0f, 219.0f}, 0},
        PaintCase{"BeforeCornerClamps", {90.0f, 0.0f, 230.0f}, 2},
        PaintCase{"HugeCoordinatesClamp", {1e30f, 0.0f, -1e30f}, 0},
        PaintCase{"InfiniteCoordinatesClamp", {-Inf, 0.0f, Inf}, 2}),
    [](const testing::TestParamInfo<PaintCase>& testInfo) { return std::string(testInfo.param.name); });

// Same lookup as the index version, but resolved to the layer: offset (5, 15) is cell (0, 1),
// where only the third weight is set.
TEST(DominantLayerTest, ReturnsTheLayerItself) {
    const TerrainData terrain = PaintedTerrain();
    const TerrainLayer* layer = DominantLayer(terrain, {105.0f, 0.0f, 215.0f});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->name, "mud");
}

// With no layers the map needs 4 * 2 * 0 = 0 weights, so the cleared array still matches and
// nothing throws. Index 0 is returned here as well as for a real first layer, so only the null
// pointer tells a caller that there is no layer.
TEST(DominantLayerTest, ATerrainWithoutLayersHasNoDominantLayer) {
    TerrainData terrain = PaintedTerrain();
    terrain.layers.clear();
    terrain.alphamaps.clear();
    EXPECT_EQ(DominantLayerIndex(terrain, {105.0f, 0.0f, 205.0f}), 0u);
    EXPECT_EQ(DominantLayer(terrain, {105.0f, 0.0f, 205.0f}), nullptr);
}

// Division by a zero extent gives NaN or infinities, which must clamp, never reach an int.
TEST(DominantLayerTest, AZeroSizedTerrainClampsLikeAnyOutsidePosition) {
    TerrainData terrain = PaintedTerrain();
    terrain.size = {0.0f, 0.0f, 0.0f};
    EXPECT_EQ(DominantLayerIndex(terrain, {100.0f, 0.0f, 200.0f}), 0u);  // 0 / 0: cell (0, 0)
    EXPECT_EQ(DominantLayerIndex(terrain, {90.0f, 0.0f, 210.0f}), 2u);   // -inf, +inf: cell (0, 1)
}

TEST(DominantLayerTest, WeightsThatDoNotFillTheMapThrow) {
    TerrainData terrain = PaintedTerrain();
    // This leaves 23 of 24 weights. The missing one belongs to cell (3, 1), while the position
    // asks for cell (0, 0), so the whole array has to be checked and not just the cell being read.
    terrain.alphamaps.pop_back();
    EXPECT_THROW(DominantLayerIndex(terrain, {105.0f, 0.0f, 205.0f}), ArgumentException);
}

// 2^30 x 2^30 cells of 16 layers is 2^64 weights, which wrapped to 0 and passed as an empty map.
TEST(TerrainDataFile, APaintMapWhoseSizeOverflowsIsRefusedByName) {
    // Produces sixteen comma-separated objects, from l0 to l15; the comma goes before every entry
    // but the first to keep the JSON valid.
    std::string layers;
    for (int i = 0; i < 16; ++i) layers += std::string(i ? "," : "") + R"({"name": "l)" + std::to_string(i) + R"("})";
    // The rest of the document is well formed, with 2 * 2 = 4 heights for resolution 2, so the
    // paint map is the only reason to refuse it.
    const std::string text = R"({"$type": "TerrainData", "heightmapResolution": 2, "heights": [0, 0, 0, 0],
        "size": [1, 1, 1], "alphamapWidth": 1073741824, "alphamapHeight": 1073741824,
        "layers": [)" + layers +
                             R"(], "alphamaps": []})";
    try {
        ParseTerrainDataJson(text, "Huge.terrain.json");
        ADD_FAILURE() << "an overflowing paint map was accepted";
    } catch (const DataFileError& error) {
        // The message must name both the file and the field, so that whoever edits the data can
        // find the mistake.
        EXPECT_NE(std::string(error.what()).find("Huge.terrain.json: \"alphamaps\""), std::string::npos)
            << error.what();
    }
    // A terrain filled in directly does not pass through the parser, so the lookup needs its own
    // guard. Its alphamaps are empty, and a count wrapped to 0 would match them; the empty
    // optional is what keeps the two cases apart.
    TerrainData terrain;
    terrain.alphamapWidth = terrain.alphamapHeight = 1 << 30;
    terrain.layers.resize(16);
    EXPECT_FALSE(terrain.AlphamapWeightCount().has_value());
    EXPECT_THROW(DominantLayerIndex(terrain, {0.0f, 0.0f, 0.0f}), ArgumentException);
}

// The extra text is placed just before the closing brace, so it must be empty or start with a
// comma.
std::string TerrainText(const std::string& extra) {
    return R"({"$type": "TerrainData", "heightmapResolution": 2, "heights": [0, 0, 0, 0], "size": [80, 1, 80],
        "alphamapWidth": 1, "alphamapHeight": 1, "layers": [{"name": "grass"}], "alphamaps": [1])" +
           extra + "}";
}

// Files written before the field stretch one tile over the terrain, as they always drew.
TEST(TerrainDataFile, LayerTilingIsReadAndOlderFilesKeepOneTile) {
    EXPECT_EQ(ParseTerrainDataJson(TerrainText(""), "Old.json").layerTiling, 1.0f);
    EXPECT_EQ(ParseTerrainDataJson(TerrainText(R"(, "layerTiling": 20)"), "Yard.json").layerTiling, 20.0f);
}

TEST(TerrainDataFile, ALayerTextureFilterIsPointMipmappedOrLeftOut) {
    const std::string layers = R"(, "layers": [{"name": "grass", "textureFilter": "pointMipmapped"}, {"name": "mud"}],
        "alphamaps": [1, 0])";
    std::string text = TerrainText("");
    // The length to cut is measured on a copy of the text in TerrainText, so both must change
    // together or the result is broken JSON. The new text has two layers and therefore two weights
    // for the single cell.
    text.replace(text.find(R"(, "layers")"), std::string(R"(, "layers": [{"name": "grass"}], "alphamaps": [1])").size(),
                 layers);
    const TerrainData data = ParseTerrainDataJson(text, "Yard.json");
    ASSERT_EQ(data.layers.size(), 2u);
    EXPECT_EQ(data.layers[0].textureFilter, "pointMipmapped");
    EXPECT_EQ(data.layers[1].textureFilter, "");

    // Only the filter's value changes, so the text that was just accepted now has exactly one
    // reason to fail.
    text.replace(text.find("pointMipmapped"), std::string("pointMipmapped").size(), "blurry");
    try {
        ParseTerrainDataJson(text, "Bad.json");
        ADD_FAILURE() << "an unknown filter was accepted";
    } catch (const DataFileError& error) {
        EXPECT_NE(std::string(error.what()).find("Bad.json: layer \"grass\": \"textureFilter\""), std::string::npos)
            << error.what();
    }
}

TEST(TerrainDataFile, ALayerTilingThatCollapsesTheTilesIsRefusedByName) {
    // Zero and negative tilings are refused, and so is 1e39, which is positive but above the
    // largest float, about 3.4e38. The values are strings so that they reach the parser exactly as
    // written.
    for (const char* value : {"0", "-4", "1e39"}) {
        try {
            ParseTerrainDataJson(TerrainText(std::string(R"(, "layerTiling": )") + value), "Bad.json");
            ADD_FAILURE() << "layerTiling " << value << " was accepted";
        } catch (const DataFileError& error) {
            // File and field are searched for separately, which leaves the wording between them
            // free to change.
            EXPECT_NE(std::string(error.what()).find("Bad.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("layerTiling"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
