#include "Engine/Render/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Exceptions.h"

namespace engine {

namespace {

// floor(offset / extent * cells), clamped into 0..cells-1 so positions past the terrain's edge
// (and the far edge itself) read the nearest border cell. Clamping happens before the conversion
// to int, which would be undefined for far-away or NaN positions.
int CellIndex(float offset, float extent, int cells) {
    const float cell = std::floor(offset / extent * static_cast<float>(cells));
    if (!(cell >= 0.0f)) return 0;  // also NaN, from a terrain of zero extent
    if (cell >= static_cast<float>(cells - 1)) return cells - 1;
    return static_cast<int>(cell);
}

}  // namespace

std::optional<std::size_t> TerrainData::AlphamapWeightCount() const {
    if (alphamapWidth < 0 || alphamapHeight < 0) return std::nullopt;
    std::size_t cells = 0, weights = 0;
    if (__builtin_mul_overflow(static_cast<std::size_t>(alphamapWidth), static_cast<std::size_t>(alphamapHeight),
                               &cells) ||
        __builtin_mul_overflow(cells, layers.size(), &weights))
        return std::nullopt;
    return weights;
}

std::size_t DominantLayerIndex(const TerrainData& terrain, glm::vec3 worldPosition) {
    const std::size_t layerCount = terrain.layers.size();
    const std::optional<std::size_t> count = terrain.AlphamapWeightCount();
    if (!count || terrain.alphamaps.size() != *count)
        throw ArgumentException("Terrain alphamaps hold " + std::to_string(terrain.alphamaps.size()) +
                                " weights, expected " +
                                (count ? std::to_string(*count) : std::string("an impossible number")) + ".");
    const std::size_t expected = *count;
    if (expected == 0) return 0;

    const int x = CellIndex(worldPosition.x - terrain.position.x, terrain.size.x, terrain.alphamapWidth);
    const int z = CellIndex(worldPosition.z - terrain.position.z, terrain.size.z, terrain.alphamapHeight);

    std::size_t best = 0;
    float bestWeight = 0.0f;  // strictly greater wins, so ties keep the earlier layer and all-zero keeps 0
    for (std::size_t layer = 0; layer < layerCount; ++layer) {
        const float weight = terrain.Alpha(x, z, layer);
        if (weight > bestWeight) {
            bestWeight = weight;
            best = layer;
        }
    }
    return best;
}

const TerrainLayer* DominantLayer(const TerrainData& terrain, glm::vec3 worldPosition) {
    const std::size_t index = DominantLayerIndex(terrain, worldPosition);
    return terrain.layers.empty() ? nullptr : &terrain.layers[index];
}

}  // namespace engine
