// The level's on-screen stick as a phone player uses it, through touches that the event
// system turns into pointer events, in a 1280x720 window.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/Joystick.h"
#include "Assets/Scripts/PlayerController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

class TouchJoystickTest : public grell::testing::LevelFixture {
protected:
    void StartLevel() {
        engine::ApplicationConfig config = engine::Application::Config();
        config.isMobile = true;
        engine::Application::Configure(config);
        engine::Screen::SetSize(1280, 720);
        ASSERT_NO_FATAL_FAILURE(StartGaneRound(30));
        player = engine_->FindObjectOfType<PlayerController>();
        ASSERT_NE(player, nullptr);
        stick = player->movementJoystick.Get();
        ASSERT_NE(stick, nullptr);
        ASSERT_TRUE(stick->gameObject().ActiveInHierarchy());
    }
    // Screen pixels, y up.
    glm::vec2 StickCentre() const { return stick->background->WorldBounds().center(); }
    float StickAlpha() const { return stick->joystick->Color().a; }
    glm::vec3 Position() const { return player->transform().Position(); }
    // Press at `at`, drag 60 pixels up, hold a second, release: the distance walked.
    float WalkWithTheStick(glm::vec2 at) {
        const glm::vec3 before = Position();
        TouchHold(3, at, at + glm::vec2(0.0f, 60.0f), 1.0);
        Tick(2);
        const glm::vec3 after = Position();
        return glm::length(glm::vec2(after.x - before.x, after.z - before.z));
    }

    void PadEvent(engine::InputEvent::Kind kind, std::int64_t pad) {
        engine::InputEvent event{kind};
        event.touchId = pad;
        input.Queue(event);
        Tick(2);
    }
    bool ControlsShown() const {
        const engine::GameObject* controls = Find("MobileControls");
        return controls && controls->ActiveInHierarchy();
    }

    PlayerController* player = nullptr;
    Joystick* stick = nullptr;
};

// The stick rests at (173, 173) pixels (y up) in a 1280x720 window: (260, 260) units of the
// 1920x1080 layout.
TEST_F(TouchJoystickTest, TheStickWalksAgainWhereItRestsAfterEveryUseAndLeavesNoGhost) {
    StartLevel();
    const glm::vec2 rest = StickCentre();
    EXPECT_NEAR(rest.x, 173.3f, 1.0f);
    EXPECT_NEAR(rest.y, 173.3f, 1.0f);
    for (int use = 1; use <= 3; ++use) {
        EXPECT_GT(WalkWithTheStick(rest), 1.0f) << "use " << use;
        RunFor(3.0);  // time to fade out and go back
        EXPECT_NEAR(StickCentre().x, rest.x, 0.5f) << "use " << use;
        EXPECT_NEAR(StickCentre().y, rest.y, 0.5f) << "use " << use;
        if (stick->fadingJoystick)
            EXPECT_EQ(StickAlpha(), 0.0f) << "no ghost after use " << use;
        else
            EXPECT_EQ(StickAlpha(), 1.0f) << "use " << use;
    }
}

// A pad on a phone plays as on a desktop, so the stick and buttons go while any pad is
// connected and come back, and walk again, when the last one leaves.
TEST_F(TouchJoystickTest, AConnectedGamepadHidesTheOnScreenControlsUntilTheLastPadLeaves) {
    using Kind = engine::InputEvent::Kind;
    StartLevel();
    ASSERT_TRUE(ControlsShown());
    PadEvent(Kind::GamepadAdded, 4);
    EXPECT_FALSE(ControlsShown()) << "one pad";
    PadEvent(Kind::GamepadAdded, 5);
    PadEvent(Kind::GamepadRemoved, 4);
    EXPECT_FALSE(ControlsShown()) << "a second pad is still connected";
    PadEvent(Kind::GamepadRemoved, 5);
    EXPECT_TRUE(ControlsShown()) << "the last pad left";
    EXPECT_GT(WalkWithTheStick(StickCentre()), 1.0f);
    PadEvent(Kind::GamepadAdded, 6);
    EXPECT_FALSE(ControlsShown()) << "plugged in again";
}

// A pad already connected when the level loads hides them from the start; on a desktop the
// controls stay hidden whatever pads come and go.
TEST_F(TouchJoystickTest, APadConnectedBeforeTheLevelOrOnADesktopLeavesTheControlsHidden) {
    for (const bool mobile : {true, false}) {
        SCOPED_TRACE(mobile ? "phone" : "desktop");
        engine::ApplicationConfig config = engine::Application::Config();
        config.isMobile = mobile;
        engine::Application::Configure(config);
        if (mobile) PadEvent(engine::InputEvent::Kind::GamepadAdded, 1);
        ASSERT_NO_FATAL_FAILURE(StartGaneRound(30));
        EXPECT_FALSE(ControlsShown());
        PadEvent(mobile ? engine::InputEvent::Kind::GamepadRemoved : engine::InputEvent::Kind::GamepadAdded, 1);
        EXPECT_EQ(ControlsShown(), mobile);
        if (!mobile) {
            PadEvent(engine::InputEvent::Kind::GamepadRemoved, 1);
            EXPECT_FALSE(ControlsShown());
        }
    }
}

}  // namespace
