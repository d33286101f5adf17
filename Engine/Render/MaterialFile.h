#pragma once
// Material assets are JSON files under Assets/Resources:
//
//   {"$type": "Material", "shader": "Standard", "color": [0.8, 0.8, 0.8, 1],
//    "mainTexture": "Textures/Wood", "emissionColor": [1, 0.9, 0.6, 1],
//    "keywords": ["_EMISSION"], "floats": {"_PixelSize": 4}}
//
// "shader" is one of Standard, Unlit, Terrain, Pixelate, Outline (default Standard); colours
// are 3 or 4 numbers in 0..1; "mainTexture" is a texture asset path. Everything but "$type"
// may be left out. Unknown members, a wrong "$type" and missing textures are refused.

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Render/Material.h"

namespace engine {

// Throws DataFileError "<sourceName>: <what is wrong>".
Material ParseMaterialJson(const std::string& text, const std::string& sourceName);
std::shared_ptr<Material> LoadMaterialFile(const std::filesystem::path& file);

}  // namespace engine
