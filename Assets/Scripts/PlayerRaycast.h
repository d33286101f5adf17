#pragma once
// Interaction through the view centre: every frame a ray of raycastDistance from the player's
// camera finds the target (anything not on interactableLayer in front of it blocks it), shows
// the translated prompt for it, and E (desktop) or the use button (mobile) interacts: doors
// toggle, lamps switch, voice objects answer the round controller, the flashlight is picked up.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Text;
}  // namespace engine

class GameManager;

class PlayerRaycast : public engine::Component {
public:
    engine::Ref<engine::Camera> playerCamera;  // required
    float raycastDistance = 3.0f;              // world units
    engine::LayerMask interactableLayer;
    engine::Ref<engine::Text> interactText;      // required
    engine::Ref<engine::GameObject> flashlight;  // the hand-held one, activated on pick-up
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Button> useButton;  // mobile
    bool isMobile = false;                  // from the SDK at creation

    void VisitFields(engine::FieldVisitor& visitor) override;

    // What E and the use button do: act on the current target, if any.
    void Interact();
    // The object under the view centre that can be interacted with, or null.
    engine::GameObject* FindTarget() const;
    // The prompt term for an object ("Door", "Reply (E)", ...), empty for none.
    static std::string TermFor(const engine::GameObject& target);

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdatePrompt();

    engine::Connection useClicked_;  // the button may outlive this component
};
