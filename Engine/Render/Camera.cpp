/*
 * Keeps one shared list of enabled cameras, from which the main one is picked, and turns a
 * camera's fields and transform into screen rays and the renderer's CameraView. OnEnable adds to
 * the list; OnDisable and the destructor both remove from it, so no destroyed camera stays listed.
 * The list holds plain pointers and owns nothing.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"

namespace engine {
namespace {
std::vector<Camera*>& EnabledList() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

Camera::~Camera() { std::erase(EnabledList(), this); }

void Camera::VisitFields(FieldVisitor& v) {
    RangedField(v, "fieldOfView", fieldOfView, 0.0f, 179.0f, true, "a field of view above 0 and at most 179 degrees");
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("clearColor", clearColor);
    v.Field("depth", depth);
    v.Field("cameraType", cameraType);
}

void Camera::OnEnable() {
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end())
        EnabledList().push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledList(), this); }

const std::vector<Camera*>& Camera::AllEnabled() { return EnabledList(); }

Camera* Camera::Main() {
    for (Camera* camera : EnabledList())
        if (camera->CompareTag("MainCamera")) return camera;
    return EnabledList().empty() ? nullptr : EnabledList().front();
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel) const {
    // At least 1, so a zero-sized screen cannot cause a division by zero below.
    const float width = static_cast<float>(std::max(Screen::Width(), 1));
    const float height = static_cast<float>(std::max(Screen::Height(), 1));
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec2 ndc(pixel.x / width * 2.0f - 1.0f, pixel.y / height * 2.0f - 1.0f);
    // On a 200 x 100 screen at 90 degrees tanHalf is 1, so pixel (200, 50) gives ndc (1, 0) and
    // local (2, 0, 1).
    const glm::vec3 local(ndc.x * tanHalf * (width / height), ndc.y * tanHalf, 1.0f);
    const glm::quat rotation = transform().Rotation();
    Ray ray;
    ray.direction = glm::normalize(rotation * local);
    // Scales local, whose z is 1, and not the unit direction, which would start rays away from the
    // centre short of the near plane.
    ray.origin = transform().Position() + rotation * (local * nearClipPlane);
    return ray;
}

CameraView Camera::View() const {
    CameraView view;
    view.position = transform().Position();
    view.rotation = transform().Rotation();
    view.fieldOfView = fieldOfView;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    view.clearColor = clearColor;
    return view;
}

}  // namespace engine
