// Gamepads in the input state: connection, buttons with their edges, sticks past the dead
// zone, triggers as buttons, several pads as one, and the left stick in the move axes.
#include <gtest/gtest.h>

#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::InputEvent;

class GamepadTest : public EngineFixture {
protected:
    void Send(InputEvent::Kind kind, std::int64_t pad, GamepadButton button = GamepadButton::None) {
        InputEvent e{kind};
        e.touchId = pad;
        e.button = button;
        input.Queue(e);
    }
    void Axis(std::int64_t pad, GamepadAxis axis, float value) {
        InputEvent e{InputEvent::Kind::GamepadAxisMotion};
        e.touchId = pad;
        e.axis = axis;
        e.value = value;
        input.Queue(e);
    }
};

TEST_F(GamepadTest, APadComesGoesAndLeavesNoButtonHeld) {
    EXPECT_FALSE(Input::GamepadConnected());
    Send(InputEvent::Kind::GamepadButtonDown, 3, GamepadButton::A);  // from no known pad: ignored
    Tick();
    EXPECT_FALSE(Input::GetButton(GamepadButton::A));

    Send(InputEvent::Kind::GamepadAdded, 3);
    Tick();
    EXPECT_TRUE(Input::GamepadConnected());
    EXPECT_TRUE(input.GamepadsChanged());
    Send(InputEvent::Kind::GamepadButtonDown, 3, GamepadButton::A);
    Tick();
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::A));
    EXPECT_TRUE(Input::GetButton(GamepadButton::A));
    Tick();
    EXPECT_FALSE(Input::GetButtonDown(GamepadButton::A));
    EXPECT_TRUE(Input::GetButton(GamepadButton::A));

    // Unplugged while held: the button comes up, as a release would.
    Send(InputEvent::Kind::GamepadRemoved, 3);
    Tick();
    EXPECT_FALSE(Input::GamepadConnected());
    EXPECT_FALSE(Input::GetButton(GamepadButton::A));
    EXPECT_TRUE(input.GetButtonUp(GamepadButton::A));
}

TEST_F(GamepadTest, SticksHaveADeadZoneAndTriggersReadAsButtons) {
    Send(InputEvent::Kind::GamepadAdded, 1);
    struct Case {
        float raw, expected;
    };
    const Case cases[] = {{0.1f, 0.0f}, {-0.2f, 0.0f}, {0.6f, 0.5f}, {-1.0f, -1.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        Axis(1, GamepadAxis::RightX, c.raw);
        Tick();
        EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::RightX), c.expected, 1e-5f) << c.raw;
    }
    Axis(1, GamepadAxis::LeftTrigger, 0.4f);
    Tick();
    EXPECT_FALSE(Input::GetButton(GamepadButton::LeftTrigger));
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::LeftTrigger), 0.4f, 1e-6f);  // no dead zone on triggers
    Axis(1, GamepadAxis::LeftTrigger, 0.9f);
    Tick();
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::LeftTrigger));
    Axis(1, GamepadAxis::LeftTrigger, 0.0f);
    Tick();
    EXPECT_TRUE(input.GetButtonUp(GamepadButton::LeftTrigger));
}

TEST_F(GamepadTest, TwoPadsActAsOneAndTheLeftStickMovesWhenTheKeysAreIdle) {
    Send(InputEvent::Kind::GamepadAdded, 1);
    Send(InputEvent::Kind::GamepadAdded, 2);
    Send(InputEvent::Kind::GamepadButtonDown, 1, GamepadButton::X);
    Send(InputEvent::Kind::GamepadButtonDown, 2, GamepadButton::X);
    Send(InputEvent::Kind::GamepadButtonUp, 1, GamepadButton::X);
    Axis(2, GamepadAxis::LeftY, 1.0f);
    Axis(1, GamepadAxis::LeftY, 0.05f);  // an idle pad does not cancel the pushed one
    Tick();
    EXPECT_TRUE(Input::GetButton(GamepadButton::X));  // pad 2 still holds it
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // A key wins over the stick, so a keyboard player with a pad lying around is unaffected.
    scripted.KeyDown(engine::KeyCode::S);
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
}

TEST_F(GamepadTest, TheMoveAxesFollowTheBoundKeysAndKeepTheArrows) {
    input.SetAxisKeys("Vertical", engine::KeyCode::I, engine::KeyCode::K);
    scripted.KeyDown(engine::KeyCode::W);
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    scripted.KeyDown(engine::KeyCode::I);
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    scripted.KeyUp(engine::KeyCode::I);
    scripted.KeyDown(engine::KeyCode::DownArrow);
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
}

}  // namespace
}  // namespace grell::testing
