#pragma once
// One footstep set of PlayerController::surfaceAudios: the clips for ground objects tagged
// `surfaceTag` (compared ignoring case) or, on a terrain, for the paint layer `terrainLayer`.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/TerrainData.h"

namespace engine {
class AudioClip;
class FieldVisitor;
}  // namespace engine

struct SurfaceAudioData {
    std::string surfaceTag;
    std::vector<std::shared_ptr<const engine::AudioClip>> footstepSounds;
    engine::TerrainLayer terrainLayer;  // by name, as the terrain names its layers

    void VisitFields(engine::FieldVisitor& visitor);
};
