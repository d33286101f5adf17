#pragma once
// A decoration that drifts along its own z axis between world z 0 and -260, `delta` units
// per frame (not scaled by frame time).

#include "Engine/Core/Component.h"

class MoveMe : public engine::Component {
public:
    bool forwarding = false;
    float delta = 0.5f;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
};
