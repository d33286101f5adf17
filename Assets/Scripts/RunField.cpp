/*
 * Keeps a flag and an outline in step with the pointer: press and drag test the position through
 * Track, release and disable reset both through Leave.
 */
#include "Assets/Scripts/RunField.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

void RunField::Awake() {
    fieldRectTransform = GetComponent<engine::RectTransform>();
    runFieldOutline = GetComponent<engine::Outline>();
}

void RunField::Track(const engine::PointerEventData& eventData) {
    // Tested again on each drag, so a held pointer can slide out of the zone and back in.
    inRunField_ = engine::RectTransformUtility::RectangleContainsScreenPoint(*fieldRectTransform, eventData.position,
                                                                             eventData.pressEventCamera);
    runFieldOutline->SetEnabled(inRunField_);
}

void RunField::Leave() {
    // Cleared even when the outline reference is empty.
    inRunField_ = false;
    if (runFieldOutline) runFieldOutline->SetEnabled(false);
}

void RunField::OnPointerDown(engine::PointerEventData& eventData) { Track(eventData); }
void RunField::OnDrag(engine::PointerEventData& eventData) { Track(eventData); }
void RunField::OnPointerUp(engine::PointerEventData&) { Leave(); }
void RunField::OnDisable() { Leave(); }
