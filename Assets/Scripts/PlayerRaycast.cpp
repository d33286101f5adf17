/*
 * Casts from the camera each frame, sets the prompt from what it finds, then acts on it if the
 * interact action went down. Prompt and action each call FindTarget, so the object acted on is
 * looked up afresh, not remembered from the prompt. TermFor and Interact test the same components
 * and tags in the same order, so a new kind of object has to be added to both.
 */
#include "Assets/Scripts/PlayerRaycast.h"

#include <glm/geometric.hpp>
#include "Assets/Scripts/GameInput.h"

#include "Assets/Scripts/Door.h"
#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/LightSwitcher.h"
#include "Assets/Scripts/LocalizationService.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/Master/VantorSDK.h"

void PlayerRaycast::VisitFields(engine::FieldVisitor& v) {
    v.Field("playerCamera", playerCamera);
    v.Field("raycastDistance", raycastDistance);
    v.Field("interactableLayer", interactableLayer);
    v.Field("interactText", interactText);
    v.Field("flashlight", flashlight);
    v.Field("gameManager", gameManager);
    v.Field("useButton", useButton);
    v.Field("isMobile", isMobile);
}

void PlayerRaycast::Awake() {
    // Replaces any value the field held before.
    isMobile = dorvane::VantorGames::VantorSDK::Device()->IsMobile();
    if (isMobile && useButton) {
        // Stays hidden until UpdatePrompt finds a target that has a term.
        useButton->gameObject().SetActive(false);
        useClicked_ = useButton->OnClick().AddListener([this] { Interact(); });
    }
}

void PlayerRaycast::Update() {
    // Runs before the action, so after a flashlight pick-up the prompt keeps its old text until
    // the next frame.
    UpdatePrompt();
    // A gamepad on a phone answers with its button, as on a desktop.
    if ((!isMobile || engine::Input::GamepadConnected()) && GameInput::ActionDown(GameAction::Interact)) Interact();
}

engine::GameObject* PlayerRaycast::FindTarget() const {
    const engine::Transform& view = playerCamera->transform();
    const glm::vec3 origin = view.Position();
    glm::vec3 direction = view.Forward();
    const float length = glm::length(direction);
    // A near-zero forward vector becomes zero instead of being divided, which would give NaN or
    // huge components.
    direction = length > 0.00001f ? direction / length : glm::vec3(0.0f);

    // Walls and furniture in front of an interactable object hide it.
    engine::RaycastHit hit;
    // This cast takes no layer mask: with a wall at 1 unit and a door at 2, it reports the wall
    // and the door is not a target.
    if (engine::Physics::Raycast(origin, direction, hit, raycastDistance) &&
        !interactableLayer.Contains(hit.collider->gameObject().Layer()))
        return nullptr;
    engine::RaycastHit target;
    if (engine::Physics::Raycast(origin, direction, target, raycastDistance, interactableLayer.value))
        return &target.collider->gameObject();
    return nullptr;
}

std::string PlayerRaycast::TermFor(const engine::GameObject& target) {
    // Components come before tags, so a door also tagged "sound" still reads as a door.
    if (target.GetComponent<Door>()) return "Door";
    if (target.GetComponent<LightSwitcher>()) return "Light Switcher";
    if (target.CompareTag("sound")) return "Sound Object";
    if (target.CompareTag("soundgrell")) return "Reply (E)";
    if (target.CompareTag("flashlight")) return "Flashlight";
    return {};
}

void PlayerRaycast::UpdatePrompt() {
    const engine::GameObject* target = FindTarget();
    const std::string term = target ? TermFor(*target) : std::string();
    if (term.empty()) {
        interactText->SetText("");
    } else {
        interactText->SetText(LocalizationService::Manager().GetTranslation(term, true, 0, true, false));
    }
    // An object on the interactable layer with no known term hides the button, just as no target
    // does.
    if (isMobile && useButton) useButton->gameObject().SetActive(!term.empty());
}

void PlayerRaycast::Interact() {
    engine::GameObject* target = FindTarget();
    if (!target) return;
    if (auto* door = target->GetComponent<Door>()) {
        door->OpenDoor();
    } else if (auto* lamp = target->GetComponent<LightSwitcher>()) {
        lamp->SwitchLight();
    } else if (target->CompareTag("sound")) {
        engine::Log::Info("Sound object interacted!");
    } else if (target->CompareTag("soundgrell")) {
        // Without a game manager the answer is dropped.
        if (gameManager) gameManager->PlayerAnswered(target);
    } else if (target->CompareTag("flashlight")) {
        if (flashlight) flashlight->SetActive(true);
        target->SetActive(false);
    }
}
