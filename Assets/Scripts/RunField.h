#pragma once
// The mobile run zone: InRunField is true while a pointer that pressed on the zone is inside
// its rectangle, and the zone's UI outline shows exactly then. Release or disabling clears it.

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/PointerHandlers.h"

namespace engine {
class Outline;
class RectTransform;
}  // namespace engine

class RunField : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IDragHandler {
public:
    engine::Ref<engine::RectTransform> fieldRectTransform;  // its own rectangle
    engine::Ref<engine::Outline> runFieldOutline;           // its own UI outline effect

    bool InRunField() const { return inRunField_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Track(const engine::PointerEventData& eventData);
    void Leave();

    bool inRunField_ = false;
};
