#include "Engine/Render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 CameraView::ViewMatrix() const {
    // The inverse of the camera's world transform, then z mirrored: our world looks along +z,
    // GL's eye space along -z. The mirror flips screen winding, which the renderer undoes.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::mat4_cast(glm::conjugate(rotation)) *
           glm::translate(glm::mat4(1.0f), -position);
}

glm::mat4 CameraView::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect > 0.0f ? aspect : 1.0f, nearClip, farClip);
}

}  // namespace engine
