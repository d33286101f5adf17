#pragma once
// Distance fog, blended by the distance from the camera to each surface point.

#include <glm/vec3.hpp>

#include "Engine/Core/EnumNames.h"

namespace engine {

enum class FogMode { Off, Linear, Exp2 };

template <>
struct EnumTraits<FogMode> {
    static constexpr EnumEntry<FogMode> entries[] = {
        {FogMode::Off, "Off"}, {FogMode::Linear, "Linear"}, {FogMode::Exp2, "Exp2"}};
};

struct Fog {
    FogMode mode = FogMode::Off;
    glm::vec3 color{0.0f};
    float density = 0.05f;  // Exp2: fog = 1 - exp(-(density * distance)^2)
    float start = 0.0f;     // Linear: no fog before start, full fog from end
    float end = 50.0f;
};

}  // namespace engine
