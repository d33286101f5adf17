/*
 * Grows axis-aligned boxes one point at a time; merging and transforming boxes both go through the
 * point overload, whose first point replaces min and max.
 */
#include "Engine/Render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::Encapsulate(const glm::vec3& point) {
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    if (other.empty) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    Bounds result;
    if (empty) return result;
    // Bits 0, 1 and 2 pick max over min for x, y and z: corner 5 is (max.x, min.y, max.z).
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        result.Encapsulate(glm::vec3(matrix * glm::vec4(p, 1.0f)));
    }
    return result;
}

}  // namespace engine
