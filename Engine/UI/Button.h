#pragma once
// A clickable UI element: a click (press and release over it) invokes onClick, the scene's
// calls first, then the listeners added from code, while interactable. The Image on the same
// object is tinted for hover, press and non-interactable states.
// Registered as "Button"; fields interactable, onClick.

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/EventList.h"
#include "Engine/UI/PointerHandlers.h"

namespace engine {

class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    static constexpr glm::vec4 kNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kHighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    static constexpr glm::vec4 kPressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr glm::vec4 kDisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void VisitFields(FieldVisitor& v) override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    EventList& OnClick() { return onClick_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyTint();

    bool interactable_ = true;
    EventList onClick_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
