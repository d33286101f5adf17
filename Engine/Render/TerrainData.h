#pragma once
// A terrain as plain data: a square height map scaled to a size, and a paint map ("alphamap")
// of weighted layers that says which surface lies where (footsteps pick their sounds by it).
// The collider is built from it with HeightFieldShape::FromTerrain.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class FieldVisitor;

// A paint layer. Its identity is its name: terrains and footstep tables refer to a layer by
// it. Colour and texture (an asset path) are only how the layer is drawn.
struct TerrainLayer {
    TerrainLayer() = default;
    TerrainLayer(std::string layerName, glm::vec4 layerColor = glm::vec4(1.0f), std::string layerTexture = {})
        : name(std::move(layerName)), color(layerColor), texture(std::move(layerTexture)) {}

    std::string name;
    glm::vec4 color{1.0f};
    std::string texture;
    // "pointMipmapped": the texture is sampled at its nearest texel and mipmap level (the
    // cheapest sampling that does not shimmer; a terrain hidden under floors is still shaded).
    // Empty: as the texture was loaded (trilinear).
    std::string textureFilter;

    void VisitFields(FieldVisitor& v);
    friend bool operator==(const TerrainLayer& a, const TerrainLayer& b) { return a.name == b.name; }
};

struct TerrainData {
    // Height samples, heightmapResolution × heightmapResolution, row by row along z:
    // heights[z * heightmapResolution + x], each 0..1 of size.y.
    int heightmapResolution = 0;
    std::vector<float> heights;
    // World extent: width along x, maximum height along y, length along z.
    glm::vec3 size{0.0f};
    // World position of the corner at (min x, height 0, min z).
    glm::vec3 position{0.0f};

    // Paint map of alphamapWidth (x) × alphamapHeight (z) cells, each with one weight per layer:
    // alphamaps[(z * alphamapWidth + x) * layers.size() + layer].
    int alphamapWidth = 0;
    int alphamapHeight = 0;
    std::vector<TerrainLayer> layers;
    std::vector<float> alphamaps;
    // How many times the layer textures repeat across the terrain along each side (above 0).
    // 1 stretches one tile over the whole terrain; a large terrain wants a tile every few metres.
    float layerTiling = 1.0f;

    // Data files name the fields as here; the position comes from the terrain's transform.
    void VisitFields(FieldVisitor& v);

    // alphamapWidth × alphamapHeight × layers.size(), or nothing when a side is negative or the
    // product does not fit in a size_t (a hostile file must not pass the size check by wrapping).
    std::optional<std::size_t> AlphamapWeightCount() const;

    float Alpha(int x, int z, std::size_t layer) const {
        return alphamaps[(static_cast<std::size_t>(z) * static_cast<std::size_t>(alphamapWidth) +
                          static_cast<std::size_t>(x)) *
                             layers.size() +
                         layer];
    }
};

// The paint layer with the greatest weight in the cell under `worldPosition` (y is ignored):
// the first on ties, 0 when all weights are 0 or there are no cells. Throws ArgumentException when
// `alphamaps` does not hold alphamapWidth × alphamapHeight × layers.size() weights.
std::size_t DominantLayerIndex(const TerrainData& terrain, glm::vec3 worldPosition);

// The same as a layer; nullptr when the terrain has no layers.
const TerrainLayer* DominantLayer(const TerrainData& terrain, glm::vec3 worldPosition);

}  // namespace engine
