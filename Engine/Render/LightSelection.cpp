/*
 * Picks a frame's lights in a single pass, first come first served, and tells surface shader kinds
 * from the rest. The selection points into the caller's lights, so they must outlive it.
 */
#include "Engine/Render/LightSelection.h"

namespace engine {

LightSelection SelectLights(std::span<const LightData> lights, bool shadowsAllowed) {
    LightSelection s;
    for (const LightData& light : lights) {
        if (!light.enabled) continue;
        switch (light.type) {
        case LightType::Directional:
            if (!s.directional) s.directional = &light;
            break;
        case LightType::Point:
            if (s.pointCount < kMaxPointLights) s.points[static_cast<std::size_t>(s.pointCount++)] = &light;
            break;
        case LightType::Spot:
            if (s.spotCount < kMaxSpotLights) {
                // Read before the count goes up, so this is the slot the light is about to fill: 1
                // for the second spot.
                if (shadowsAllowed && light.castsShadows && s.shadowSpot < 0) s.shadowSpot = s.spotCount;
                s.spots[static_cast<std::size_t>(s.spotCount++)] = &light;
            }
            break;
        }
    }
    return s;
}

bool IsSurfaceShader(ShaderKind kind) {
    return kind == ShaderKind::Standard || kind == ShaderKind::Unlit || kind == ShaderKind::Terrain;
}

}  // namespace engine
