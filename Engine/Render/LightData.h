#pragma once
// Scene lights as the renderer takes them each frame. Colours are linear RGB; intensity scales
// the colour (0 dims a light to nothing without disabling it).

#include <glm/vec3.hpp>

namespace engine {

enum class LightType { Directional, Point, Spot };

struct LightData {
    LightType type = LightType::Point;
    glm::vec3 position{0.0f};               // world; unused by directional lights
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // world, the way the light travels; unused by point lights
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;      // world units; light fades to 0 at this distance
    float spotAngle = 30.0f;  // full cone angle, degrees
    bool enabled = true;
    // Only spot lights cast shadows, and only while QualitySettings allow them.
    bool castsShadows = false;
};

}  // namespace engine
