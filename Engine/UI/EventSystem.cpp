/*
 * Follows the mouse and each touch from frame to frame and turns their changes into enter, exit,
 * down, drag, up and click calls. Update hands the input to Route, which keeps one Pointer per id
 * and drives it through Down, Move and Up. Any handler may disable this system or destroy objects,
 * so Routing is checked again after handler calls, and targets are held as Refs that are looked up
 * again before use.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"

namespace engine {
namespace {

constexpr std::int64_t kMouseId = -1;

// Climbs from the object towards the root and takes the first enabled handler, so a press on a
// label inside a button reaches the button. A null object gives null.
template <class Handler>
Component* FindHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent())
        for (const auto& component : t->gameObject().Components())
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return component.get();
    return nullptr;
}

GameObject* HitObject(glm::vec2 screen) {
    Graphic* hit = Canvas::Raycast(screen);
    return hit ? &hit->gameObject() : nullptr;
}

// The handler may have been disabled or destroyed since it was chosen.
template <class Handler>
Handler* Live(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->IsActiveAndEnabled() ? dynamic_cast<Handler*>(c) : nullptr;
}

}  // namespace

// A press that found neither a down nor a click handler has no target and does not count.
bool EventSystem::IsPointerOverGameObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.pressed && p.pressTarget; });
}

// Adds the pointer if it is new. The reference points into a vector, so a later call that adds
// another pointer can invalidate it.
EventSystem::Pointer& EventSystem::PointerFor(std::int64_t id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back(Pointer{});
    pointers_.back().id = id;
    return pointers_.back();
}

PointerEventData EventSystem::EventFor(const Pointer& p, glm::vec2 position) const {
    PointerEventData data;
    data.position = position;
    data.delta = position - p.position;
    data.pressPosition = p.pressPosition;
    data.pointerId = static_cast<int>(p.id);
    return data;
}

// Compares the objects hit, not their handlers, and stores the new one before any handler runs.
void EventSystem::Hover(Pointer& p, GameObject* over, PointerEventData& data) {
    GameObject* before = p.hovered.Get();
    if (before == over) return;
    p.hovered = over;
    if (auto* exit = dynamic_cast<IPointerExitHandler*>(FindHandler<IPointerExitHandler>(before)))
        exit->OnPointerExit(data);
    if (!Routing()) return;
    if (auto* enter = dynamic_cast<IPointerEnterHandler*>(FindHandler<IPointerEnterHandler>(over)))
        enter->OnPointerEnter(data);
}

void EventSystem::Down(Pointer& p, glm::vec2 position) {
    PointerEventData data = EventFor(p, position);
    // The stored position belongs to an earlier contact or move, so a difference from it would
    // mean nothing for a fresh press.
    data.delta = glm::vec2(0.0f);
    data.pressPosition = position;
    p.position = position;
    p.pressPosition = position;
    p.pressed = true;
    GameObject* hit = HitObject(position);
    Hover(p, hit, data);
    if (!Routing()) return;
    Component* down = FindHandler<IPointerDownHandler>(hit);
    p.clickTarget = FindHandler<IPointerClickHandler>(hit);
    // A click-only element still counts as pressed, which IsPointerOverGameObject relies on.
    p.pressTarget = down ? down : p.clickTarget.Get();
    p.dragTarget = FindHandler<IDragHandler>(hit);
    if (auto* handler = dynamic_cast<IPointerDownHandler*>(down)) handler->OnPointerDown(data);
}

void EventSystem::Move(Pointer& p, glm::vec2 position) {
    // A pointer at rest sends nothing, and its hover is not looked up again even if the UI moves
    // beneath it.
    if (position == p.position || !Routing()) return;
    PointerEventData data = EventFor(p, position);
    // Stored only after EventFor has taken the delta from the old position.
    p.position = position;
    // The mouse hovers with its button up too; a finger does so only while pressed.
    if (p.id == kMouseId || p.pressed) Hover(p, HitObject(position), data);
    if (!p.pressed || !Routing()) return;
    if (auto* drag = Live<IDragHandler>(p.dragTarget)) drag->OnDrag(data);
}

// Brings the pointer to its final position first, so the last drag comes before the up. The up and
// click events then carry a zero delta.
void EventSystem::Up(Pointer& p, glm::vec2 position, bool click) {
    Move(p, position);
    if (!Routing()) return;
    PointerEventData data = EventFor(p, position);
    p.pressed = false;
    // Copied and cleared before any handler runs, so handlers already see the press as ended.
    const Ref<Component> press = p.pressTarget, clickRef = p.clickTarget;
    p.pressTarget.Reset();
    p.dragTarget.Reset();
    p.clickTarget.Reset();
    if (auto* up = Live<IPointerUpHandler>(press)) up->OnPointerUp(data);
    if (!Routing()) return;
    // Looks again at what is under the release point. The click goes through only if the search
    // finds the same handler as at the press, so sliding from a button's label to its background
    // still clicks, but sliding off the button does not.
    if (auto* handler = click ? Live<IPointerClickHandler>(clickRef) : nullptr;
        handler && FindHandler<IPointerClickHandler>(HitObject(position)) == clickRef.Get())
        handler->OnPointerClick(data);
    if (!Routing()) return;
    // A lifted finger is no longer over anything.
    if (p.id != kMouseId) Hover(p, nullptr, data);
}

void EventSystem::Update() {
    const InputState* input = InputState::CurrentOrNull();
    if (!input) return;
    // Also when a handler throws: the engine logs it and goes on with the next frame.
    struct Finish {
        EventSystem& system;
        ~Finish() {
            system.updating_ = false;
            if (system.forget_) system.pointers_.clear();
            system.forget_ = false;
        }
    } finish{*this};
    updating_ = true;
    Route(*input);
}

void EventSystem::Route(const InputState& input) {
    // Pointers not marked again by this frame's touches are dropped at the end.
    for (Pointer& p : pointers_) p.seen = false;

    if (!input.Touches().empty()) {
        for (const Touch& touch : input.Touches()) {
            if (!Routing()) return;
            Pointer& p = PointerFor(touch.fingerId);
            p.seen = true;
            switch (touch.phase) {
            case TouchPhase::Began: Down(p, touch.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (!p.pressed) Down(p, touch.position);  // began while we were disabled
                Move(p, touch.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (p.pressed) Up(p, touch.position);
                break;
            }
        }
    } else {
        Pointer& p = PointerFor(kMouseId);
        p.seen = true;
        const glm::vec2 position = input.MousePosition();
        const bool down = input.GetKeyDown(KeyCode::Mouse0), up = input.GetKeyUp(KeyCode::Mouse0);
        // A press and release within one frame are both handled, in that order, so a quick click
        // is not lost.
        if (down) Down(p, position);
        if (!Routing()) return;
        Move(p, position);
        if (!Routing()) return;
        if (up && p.pressed) Up(p, position);
        if (!Routing()) return;
        // The button is no longer held but no release was reported; the press still gets its up.
        if (!down && !up && p.pressed && !input.GetKey(KeyCode::Mouse0))
            Up(p, position, false);  // focus lost: no click
    }
    // Touch pointers that vanished without an up (focus lost) end their press quietly.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen && p.id != kMouseId; });
}

void EventSystem::OnDisable() {
    // A handler called from Update still has a pointer in hand: Update forgets them when done.
    if (updating_)
        forget_ = true;
    else
        pointers_.clear();
}

}  // namespace engine
