// The look ray, the translated prompt, blocking furniture and the mobile use button.

#include <string>

#include <gtest/gtest.h>

#include "Assets/Scripts/LocalizationService.h"
#include "Assets/Scripts/PlayerRaycast.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Packages/Localization/LocalizationManager.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

// The camera at the origin looks along +z at a voice object 2.5 units ahead; a table may
// stand between.
std::string ViewScene(bool table) {
    // The raw string stops inside the objects array, so the optional table can be appended with
    // its own leading comma; the last piece closes the array and the object in both cases.
    return std::string(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera"},
        {"type": "PlayerRaycast", "playerCamera": "/Cam", "interactableLayer": ["Interactable"],
         "interactText": "/Prompt", "useButton": "/Use"}]},
      {"name": "Prompt", "components": [{"type": "Text"}]},
      {"name": "Use", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
      {"name": "Voice", "tag": "soundgrell", "layer": "Interactable", "position": [0, 0, 2.5],
       "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}]})") +
           (table ? R"(, {"name": "Table", "position": [0, 0, 1.2], "components": [{"type": "BoxCollider"}]})" : "") +
           "]}";
}

// Load must run first in a test that uses Prompt, because Prompt follows the found object and its
// Text without a null check.
class PlayerRaycastTest : public grell::testing::LevelFixture {
protected:
    void Load(bool table, bool mobile) {
        // A copy of the running configuration with only isMobile changed, so its other values
        // stay. It goes in before Build, so the components meet the right platform from their
        // first frame.
        engine::ApplicationConfig config = engine::Application::Config();
        config.isMobile = mobile;
        engine::Application::Configure(config);
        Build(ViewScene(table));
        Tick(3);
    }
    std::string Prompt() const { return Find("Prompt")->GetComponent<engine::Text>()->text(); }
};

TEST_F(PlayerRaycastTest, VoiceInViewGivesTheTranslatedReplyPrompt) {
    Load(/*table=*/false, /*mobile=*/false);
    EXPECT_EQ(Prompt(), "Reply (E)");
    // The voice stays in view while the language changes, so one tick must refresh the text even
    // though the target is still the same object.
    LocalizationService::Manager().SetCurrentLanguage("German");
    Tick();
    EXPECT_EQ(Prompt(), "Antworten (E)");
    // The manager is reached through a static call, so the language is set back rather than left
    // German.
    LocalizationService::Manager().SetCurrentLanguage("English");
}

TEST_F(PlayerRaycastTest, FurnitureBetweenHidesThePrompt) {
    Load(/*table=*/true, /*mobile=*/false);
    // Asked directly as well, so a failure tells a wrong ray result apart from a label that was
    // not cleared.
    EXPECT_EQ(Find("Cam")->GetComponent<PlayerRaycast>()->FindTarget(), nullptr);
    EXPECT_EQ(Prompt(), "");
}

TEST_F(PlayerRaycastTest, OutOfReachHidesThePrompt) {
    Load(/*table=*/false, /*mobile=*/false);
    // The object moves from 2.5 to 3.5 units ahead but stays on the look axis, so only the
    // distance can clear the prompt.
    Find("Voice")->transform().SetPosition({0, 0, 3.5});
    Tick(2);
    EXPECT_EQ(Prompt(), "");
}

TEST_F(PlayerRaycastTest, MobileUseButtonShowsOnlyWithATerm) {
    Load(/*table=*/false, /*mobile=*/true);
    EXPECT_TRUE(Find("Use")->ActiveSelf());
    // A yaw of 90 degrees turns the view from +z to +x, away from the voice object, so prompt and
    // button must both go.
    Find("Cam")->transform().SetEulerAngles({0, 90, 0});
    Tick(2);
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(Find("Use")->ActiveSelf());
}

TEST_F(PlayerRaycastTest, DesktopLeavesTheUseButtonAsTheSceneSetIt) {
    Load(/*table=*/false, /*mobile=*/false);
    EXPECT_TRUE(Find("Use")->ActiveSelf());
    // The same turn as in the mobile test, but here losing the target must not touch the button.
    Find("Cam")->transform().SetEulerAngles({0, 90, 0});
    Tick(2);
    EXPECT_TRUE(Find("Use")->ActiveSelf());
}

TEST_F(PlayerRaycastTest, EPicksUpTheFlashlight) {
    Build(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera"},
        {"type": "PlayerRaycast", "playerCamera": "/Cam", "interactableLayer": ["Interactable"],
         "interactText": "/Prompt", "flashlight": "/Held"}]},
      {"name": "Prompt", "components": [{"type": "Text"}]},
      {"name": "Held", "active": false},
      {"name": "Pickup", "tag": "flashlight", "layer": "Interactable", "position": [0, 0, 1.5],
       "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}]}]})");
    Tick(3);
    EXPECT_EQ(Prompt(), "Flashlight");
    // The tap swaps the two objects: the held flashlight, inactive in the scene, becomes active
    // and the pickup goes inactive.
    scripted.Tap(engine::KeyCode::E);
    Tick(2);
    EXPECT_TRUE(Find("Held")->ActiveSelf());
    EXPECT_FALSE(Find("Pickup")->ActiveSelf());
}

}  // namespace
