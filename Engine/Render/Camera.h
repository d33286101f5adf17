#pragma once
// The camera component: where the scene is seen from (its object's transform, looking along
// the object's +z) and how. Only the enabled camera with the highest depth is drawn: it
// covers the whole screen, so cameras below it would not be seen anyway.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Render/CameraView.h"
#include "Engine/Render/Ray.h"

namespace engine {

// Which kind of view a camera renders; every camera of the running game is a Game camera
// (the others exist for code written against authoring tools).
enum class CameraType { Game, SceneView, Preview };

template <>
struct EnumTraits<CameraType> {
    static constexpr EnumEntry<CameraType> entries[] = {
        {CameraType::Game, "Game"}, {CameraType::SceneView, "SceneView"}, {CameraType::Preview, "Preview"}};
};

class Camera : public Component {
public:
    // Read every frame; change them freely.
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 200.0f;
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    float depth = 0.0f;  // the highest enabled camera is the one drawn
    CameraType cameraType = CameraType::Game;

    ~Camera() override;
    void VisitFields(FieldVisitor& v) override;

    // The first enabled camera on an object tagged "MainCamera", else the first enabled
    // camera; null when there is none.
    static Camera* Main();
    // Enabled cameras of active objects, in the order they were enabled.
    static const std::vector<Camera*>& AllEnabled();

    // The ray from the near plane through a screen point (pixels, origin bottom-left, y up)
    // of a Screen::Width() x Screen::Height() output.
    Ray ScreenPointToRay(glm::vec2 pixel) const;
    // This camera as the renderer takes it.
    CameraView View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
