#pragma once
// A decoration that tumbles slowly about the centre of its renderers: 10 degrees/s about the
// world up axis, then 15 degrees/s about the world forward axis.

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"

class RotateMe : public engine::Component {
public:
    // Mean of the renderers' bounding-box centres (world), taken at start; the object's own
    // position when it has no renderers.
    glm::vec3 center_to_ratate{0.0f};

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
};
