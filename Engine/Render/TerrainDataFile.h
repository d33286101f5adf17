#pragma once
// TerrainData assets are JSON files under Assets/Resources:
//
//   {"$type": "TerrainData", "heightmapResolution": 3, "heights": [0, 0, 0, ...],
//    "size": [40, 5, 40], "alphamapWidth": 2, "alphamapHeight": 2,
//    "layers": [{"name": "grass", "color": [0.3, 0.5, 0.2, 1], "texture": "Textures/Grass"},
//               {"name": "gravel"}],
//    "alphamaps": [1, 0,  0, 1,  1, 0,  0.2, 0.8], "layerTiling": 10}
//
// "layerTiling" (repeats of the layer textures across the terrain) may be left out: 1. A layer's
// "textureFilter" may be "pointMipmapped" (set on its texture as it is loaded) or left out.
// with the layout TerrainData describes. Sizes that disagree are refused here, so a broken
// terrain never reaches the collider or the footsteps.

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Render/TerrainData.h"

namespace engine {

// Throws DataFileError "<sourceName>: <what is wrong>".
TerrainData ParseTerrainDataJson(const std::string& text, const std::string& sourceName);
std::shared_ptr<TerrainData> LoadTerrainDataFile(const std::filesystem::path& file);

}  // namespace engine
