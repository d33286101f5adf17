#pragma once
// A perspective camera. Axes as the engine's transforms: +x right, +y up, +z forward; with the
// identity rotation the camera looks along +z.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 100.0f;
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};

    glm::vec3 Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::mat4 ViewMatrix() const;
    // `aspect` is width / height of the target.
    glm::mat4 ProjectionMatrix(float aspect) const;
};

}  // namespace engine
