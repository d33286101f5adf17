#pragma once
// The on-screen movement stick. Pressing moves the stick under the finger (unless fixed) and
// shows it; dragging sets InputV, the knob offset over half the stick size, at most length 1;
// releasing centres the knob, sends (0, 0) and, when fading, fades the stick out before it
// returns to its rest position. OnJoystickDragged is raised inside the pointer handlers.

#include <cstddef>
#include <functional>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/UI/IRectTransformListener.h"
#include "Engine/UI/PointerHandlers.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IDragHandler,
                 public engine::IRectTransformListener {
public:
    // Listeners of the stick value, by Signal's rules (see Signal.h); each stays while the
    // returned connection lives.
    class DraggedEvent {
    public:
        engine::Connection AddListener(std::function<void(glm::vec2)> listener) {
            return listeners_.Connect(std::move(listener));
        }
        void Invoke(glm::vec2 value) const { listeners_.Emit(value); }
        std::size_t ListenerCount() const { return listeners_.HandlerCount(); }

    private:
        engine::Signal<glm::vec2> listeners_;
    };

    engine::Ref<engine::Image> joystick;  // the stick background
    engine::Ref<engine::Image> handle;    // the knob
    float timeToFadeIn = 0.5f;            // smoothing time of the fade-out, seconds
    bool fixedJoystick = false;           // false: the stick jumps to where the finger lands
    bool fadingJoystick = true;           // the stick fades when released
    glm::vec2 InputV{0.0f};               // current output, length at most 1
    glm::vec4 mainColor{1.0f};
    // Rest position of the background, as its anchored position: that one does not depend on
    // the size of the parent, which may not be laid out yet when the rest is recorded.
    glm::vec2 StartJostick{0.0f};
    float currentColorAlpha = 0.0f;  // velocity of the fade
    engine::Ref<engine::RectTransform> background;
    bool doFade = false;
    DraggedEvent OnJoystickDragged;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetFixedJoystickState(bool value);
    void SetFadingJoystickState(bool value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnRectTransformDimensionsChange() override;

protected:
    void Awake() override;
    void Update() override;

    virtual void FadingJoystick();
    virtual void ChangeJoystickAlpha(float alpha);

private:
    void RecordRestPosition();
    void ReturnToRest();

    bool displaced_ = false;  // moved under a finger and not yet back at rest
};
