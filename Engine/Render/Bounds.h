#pragma once
// An axis-aligned box; the renderer-side answer to "bounding-box centre of a renderer".

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;  // no point encapsulated yet; min/max are then meaningless

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }

    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // The box around this box after transforming it (world bounds from mesh bounds).
    Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace engine
