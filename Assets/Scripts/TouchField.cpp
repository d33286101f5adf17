/*
 * Turns a press and the pointer's later movement into a drag per frame. The press chooses what to
 * follow and where it starts, each Update measures from the position stored by the one before, and
 * release or an unpressed Update zeroes the result.
 */
#include "Assets/Scripts/TouchField.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"

void TouchField::OnPointerDown(engine::PointerEventData& eventData) {
    isPressed = true;
    pointerOld = eventData.position;
    // If no touch matches below, this stays empty and CurrentPosition follows the mouse.
    touchControl.reset();
    if (engine::Application::IsMobilePlatform() && engine::Input::TouchSupported()) {
        for (int i = 0; i < engine::Input::TouchCount(); ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            const glm::vec2 offset = touch.position - eventData.position;
            // The squared distance is compared, so 1e-10 means within 1e-5 pixels: in effect the
            // touch that raised this event.
            if (glm::dot(offset, offset) < 1e-10f) {
                touchControl = touch.fingerId;
                pointerOld = touch.position;
                break;
            }
        }
    }
}

void TouchField::OnPointerUp(engine::PointerEventData&) {
    isPressed = false;
    touchDist = glm::vec2(0.0f);
}

glm::vec2 TouchField::CurrentPosition() const {
    if (!touchControl) return engine::Input::MousePosition();
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.fingerId == *touchControl) return touch.position;
    }
    return pointerOld;  // the finger is gone: no motion until the field is released
}

void TouchField::Update() {
    if (!isPressed) {
        touchDist = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 current = CurrentPosition();
    touchDist = current - pointerOld;
    pointerOld = current;
}
