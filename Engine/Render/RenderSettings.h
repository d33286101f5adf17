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
};

}  // namespace engine
