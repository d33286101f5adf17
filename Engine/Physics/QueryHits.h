#pragma once
// What ray casts and sphere overlaps report.

#include <cstdint>

#include <glm/vec3.hpp>

#include "Engine/Physics/BodyId.h"

namespace engine {

struct BodyRaycastHit {
    BodyId body;
    std::uint64_t userValue = 0;
    glm::vec3 point{0.0f};   // world space
    glm::vec3 normal{0.0f};  // world space, unit length, facing the ray's origin
    float distance = 0.0f;   // from the ray's origin to `point`
};

struct OverlapHit {
    BodyId body;
    std::uint64_t userValue = 0;
};

}  // namespace engine
