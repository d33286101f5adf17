#pragma once
// Routes pointer events from engine::Input to the UI: for the mouse (left button) and for each
// touch, the top-most raycast-target graphic under the pointer is hit; down goes to it, drag
// and up keep going to the element that got the down, and click follows the up when the
// pointer is still over that element. The mouse is followed only while there are no touches.
// While disabled it routes nothing and forgets presses in progress. Registered as
// "EventSystem"; found with FindObjectsOfType<EventSystem>(true).

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

class InputState;

class EventSystem final : public Component {
public:
    // True while any pointer is pressed on a UI element (so game code can ignore that touch).
    bool IsPointerOverGameObject() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Pointer {
        std::int64_t id = 0;
        bool pressed = false;
        bool seen = false;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Ref<GameObject> hovered;
        Ref<Component> pressTarget;  // got the down (or, without a down handler, the click handler)
        Ref<Component> dragTarget;
        Ref<Component> clickTarget;
    };

    void Route(const InputState& input);
    Pointer& PointerFor(std::int64_t id);
    void Down(Pointer& p, glm::vec2 position);
    void Move(Pointer& p, glm::vec2 position);
    void Up(Pointer& p, glm::vec2 position, bool click = true);
    void Hover(Pointer& p, GameObject* over, PointerEventData& data);
    PointerEventData EventFor(const Pointer& p, glm::vec2 position) const;
    // False once a handler of this frame disabled the system: nothing more is routed, and the
    // pointers are forgotten only when Update is done with them.
    bool Routing() const { return !forget_ && IsActiveAndEnabled(); }

    std::vector<Pointer> pointers_;
    bool updating_ = false;
    bool forget_ = false;
};

}  // namespace engine
