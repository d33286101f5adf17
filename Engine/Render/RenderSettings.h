#pragma once
// Scene-wide lighting: the ambient colour and distance fog. A scene sets them through a
// SceneSettings component; they go back to these defaults when a scene is unloaded.

#include <glm/vec4.hpp>

#include "Engine/Render/Fog.h"

namespace engine {

struct FogSettings {
    bool enabled = false;
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode mode = FogMode::Exp2;  // Linear or Exp2 while enabled
    float density = 0.01f;         // Exp2
    float start = 0.0f;            // Linear
    float end = 300.0f;
};

class RenderSettings {
public:
    static glm::vec4 Ambient();
    static void SetAmbient(const glm::vec4& colour);
    static FogSettings& Fog();
    static void SetFog(const FogSettings& fog);
    static void Reset();

    // The gamma the final image pass applies to every pixel (out = in^(1/gamma)): above 1
    // lifts the dark parts, 1 (the default) copies the image unchanged. A player setting, not
    // a scene's, so Reset leaves it; values outside 0.1..10 are held at those ends.
    static float DisplayGamma();
    static void SetDisplayGamma(float gamma);
};

}  // namespace engine
