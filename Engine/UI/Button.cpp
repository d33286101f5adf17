/*
 * Turns pointer events into a hover and press state, a tint and a click call. Each state change
 * goes through ApplyTint, which works the colour out afresh from the three flags, so the order of
 * events does not matter.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Graphic.h"

namespace engine {

void Button::VisitFields(FieldVisitor& v) {
    v.Field("interactable", interactable_);
    v.Field("onClick", onClick_);
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyTint();
}

// The first match wins: disabled over pressed over hovered. Without a Graphic on the object only
// the tint is skipped; clicks still work.
void Button::ApplyTint() {
    Graphic* target = GetComponent<Graphic>();
    if (!target) return;
    glm::vec4 tint = kNormalColor;
    if (!interactable_)
        tint = kDisabledColor;
    else if (pressed_)
        tint = kPressedColor;
    else if (hovered_)
        tint = kHighlightedColor;
    target->SetTint(tint);
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
    // EventSystem passes over disabled handlers, so no up or exit would come to clear these.
    hovered_ = pressed_ = false;
    ApplyTint();
}

void Button::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (interactable_ && IsActiveAndEnabled()) onClick_.Invoke();
}

}  // namespace engine
