/*
 * Turns pointer events on the stick into a direction of length 0 to 1 and shows, moves and fades
 * the two images. A press stops any fade, places the stick and is then handled as a first drag; a
 * release sends zero and leaves the fade and the return to rest to Update. The flag displaced_
 * links these steps: while it is set, layout changes cannot overwrite the recorded rest position.
 */
#include "Assets/Scripts/Joystick.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace {

// A critically damped spring towards `target` (no speed limit); `velocity` carries over.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

}  // namespace

void Joystick::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("joystick", joystick);
    visitor.Field("handle", handle);
    visitor.Field("timeToFadeIn", timeToFadeIn);
    visitor.Field("fixedJoystick", fixedJoystick);
    visitor.Field("fadingJoystick", fadingJoystick);
}

void Joystick::Awake() {
    mainColor = glm::vec4(1.0f);
    handle->SetColor(glm::vec4(1.0f));
    // Has to be set before RecordRestPosition, which reads it.
    background = joystick->GetComponent<engine::RectTransform>();
    if (fadingJoystick) ChangeJoystickAlpha(0.0f);
    RecordRestPosition();
}

void Joystick::OnRectTransformDimensionsChange() {
    // A layout change can arrive before Awake has set background; Awake then records the rest
    // itself.
    if (background) RecordRestPosition();
}

void Joystick::RecordRestPosition() {
    // While the stick is away under a finger its position is not the rest.
    if (displaced_) return;
    StartJostick = background->AnchoredPosition();
}

void Joystick::ReturnToRest() {
    background->SetAnchoredPosition(StartJostick);
    displaced_ = false;
}

void Joystick::SetFixedJoystickState(bool value) { fixedJoystick = value; }

void Joystick::SetFadingJoystickState(bool value) {
    fadingJoystick = value;
    // Takes effect at once: turning fading on hides the stick until the next press, turning it off
    // shows it fully.
    ChangeJoystickAlpha(value ? 0.0f : 1.0f);
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    // Cleared first, or the next Update would go on fading the stick and bring it back to rest
    // under the finger.
    doFade = false;
    if (!fixedJoystick) {
        // Under an overlay canvas world space is screen pixels.
        const float z = background->Position().z;
        background->SetPosition(glm::vec3(eventData.position, z));
        displaced_ = true;
    }
    // Runs after the move, so the offset is measured from the stick's new place. A fixed stick
    // instead gives the finger's offset from where it stands.
    OnDrag(eventData);
    ChangeJoystickAlpha(1.0f);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    glm::vec2 local(0.0f);
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*background, eventData.position,
                                                                          eventData.pressEventCamera, local))
        return;
    const engine::Rect rect = background->Rect();
    // A rectangle not yet laid out would divide by zero below; InputV then keeps its last value
    // and no event is sent.
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    // Half the size maps to 1: in a stick 200 wide, a local x of 50 gives 0.5, and the knob is put
    // back at 0.5 * 200 * 0.5 = 50.
    InputV = glm::vec2(local.x / rect.width * 2.0f, local.y / rect.height * 2.0f);
    // Shortens only offsets beyond the circle, (1, 1) becoming about (0.71, 0.71), and so never
    // normalizes a zero vector.
    if (glm::length(InputV) > 1.0f) InputV = glm::normalize(InputV);
    handle->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        glm::vec2(InputV.x * rect.width * 0.5f, InputV.y * rect.height * 0.5f));
    OnJoystickDragged.Invoke(InputV);
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    doFade = true;
    // Zeroed before the event, so a listener that reads InputV sees the value it was sent.
    InputV = glm::vec2(0.0f);
    handle->GetComponent<engine::RectTransform>()->SetAnchoredPosition(glm::vec2(0.0f));
    OnJoystickDragged.Invoke(glm::vec2(0.0f));
}

void Joystick::Update() { FadingJoystick(); }

void Joystick::FadingJoystick() {
    if (!doFade) return;
    if (joystick->Color().a > 0.01f && fadingJoystick) {
        ChangeJoystickAlpha(SmoothDamp(mainColor.a, 0.0f, currentColorAlpha, timeToFadeIn, engine::Time::DeltaTime()));
        return;
    }
    // The fade ends just above nothing: finish it, or a faint ghost stays where the finger was
    // (and then at rest).
    if (fadingJoystick && mainColor.a != 0.0f) {
        ChangeJoystickAlpha(0.0f);
        currentColorAlpha = 0.0f;
    }
    // Reached at the end of a fade, or on the first Update after release when fading is off.
    // doFade stays set until the next press, so the rest position is applied again each frame.
    ReturnToRest();
}

void Joystick::ChangeJoystickAlpha(float alpha) {
    mainColor.a = alpha;
    const glm::vec4 color(mainColor.r, mainColor.g, mainColor.b, alpha);
    joystick->SetColor(color);
    handle->SetColor(color);
}
