#pragma once
// Which of a frame's lights take part: the first enabled directional light, the first eight
// enabled point lights and the first two enabled spot lights, in list order. The first chosen
// spot light that casts shadows gets the shadow map, when shadows are allowed.
// Shared by both renderers so their counts agree.

#include <array>
#include <span>

#include "Engine/Render/LightData.h"
#include "Engine/Render/RenderFrame.h"

namespace engine {

struct LightSelection {
    const LightData* directional = nullptr;
    std::array<const LightData*, kMaxPointLights> points{};
    int pointCount = 0;
    std::array<const LightData*, kMaxSpotLights> spots{};
    int spotCount = 0;
    int shadowSpot = -1;  // index into spots, or -1
};

LightSelection SelectLights(std::span<const LightData> lights, bool shadowsAllowed);

// Whether a material of this kind draws as a surface in the scene pass.
bool IsSurfaceShader(ShaderKind kind);

}  // namespace engine
