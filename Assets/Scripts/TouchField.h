#pragma once
// A drag field: while pressed, touchDist is this frame's motion of the pointer that pressed
// it (the followed touch on a mobile device with a touch screen, the mouse otherwise).

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"
#include "Engine/UI/PointerHandlers.h"

class TouchField : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    glm::vec2 touchDist{0.0f};  // this frame's drag, pixels
    glm::vec2 pointerOld{0.0f};
    bool isPressed = false;
    std::optional<std::int64_t> touchControl;  // finger id of the touch being followed

    // (touchDist.x, -touchDist.y).
    glm::vec2 GetSwipeDirection() const { return glm::vec2(touchDist.x, -touchDist.y); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    glm::vec2 CurrentPosition() const;
};
