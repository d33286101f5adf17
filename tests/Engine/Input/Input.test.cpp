#include <memory>

#include <gtest/gtest.h>

#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

using engine::Input;
using engine::KeyCode;

class InputTest : public EngineFixture {};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    scripted.KeyDown(KeyCode::E);
    Tick();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKey(KeyCode::E));
    Tick();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKey(KeyCode::E));
    scripted.KeyUp(KeyCode::E);
    Tick();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    scripted.Tap(KeyCode::Space);
    Tick();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, RawAxesAreMinusOneZeroOneAndSmoothedAxesRamp) {
    scripted.KeyDown(KeyCode::W);
    scripted.KeyDown(KeyCode::A);
    Tick();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    Tick(3);
    float partway = Input::GetAxis("Vertical");
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    scripted.KeyDown(KeyCode::D);  // both directions cancel
    Tick();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("No Such Axis"), 0.0f);
}

TEST_F(InputTest, MouseAxesAreThisFramesMotion) {
    scripted.MoveMouse({20, -10});
    scripted.MoveMouse({10, 0});
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30.0f * engine::InputState::kMouseAxisUnitsPerPixel);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -10.0f * engine::InputState::kMouseAxisUnitsPerPixel);
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, TouchesBeginMoveAndEnd) {
    scripted.TouchDown(1, {100, 100});
    Tick();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    scripted.TouchMove(1, {110, 100});
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 10.0f);
    scripted.TouchUp(1, {110, 100});
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    Tick();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), engine::ArgumentOutOfRangeException);
}

TEST_F(InputTest, AFingerLiftedAndPutDownAgainInOneFrameLeavesNoTouchBehind) {
    scripted.TouchDown(0, {100, 100});
    Tick();
    // Touch ids are reused: the same finger lifts, lands and moves within one frame.
    scripted.TouchUp(0, {100, 100});
    scripted.TouchDown(0, {300, 100});
    scripted.TouchMove(0, {310, 100});
    Tick();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 100.0f);
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).position.x, 310.0f);
    scripted.TouchUp(0, {310, 100});
    Tick();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    Tick();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// The window lets go of everything between frames when the system takes the focus (a call, a
// cancelled gesture): the next frame must show each touch ended as Canceled, or whatever follows
// a finger (the stick, the look zone) never hears that it is gone.
TEST_F(InputTest, TouchesReleasedBetweenFramesAreSeenCanceledForOneFrame) {
    scripted.TouchDown(4, {100, 100});
    scripted.TouchDown(5, {900, 300});
    Tick();
    ASSERT_EQ(Input::TouchCount(), 2);
    input.ReleaseAll();
    scripted.TouchDown(4, {120, 120});  // the same id comes back as a new finger in that frame
    Tick();
    ASSERT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(2).phase, engine::TouchPhase::Began);
    Tick();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
}

TEST(InputStates, DestroyedInAnyOrderTheyLeaveALiveOneCurrent) {
    auto first = std::make_unique<engine::InputState>();
    auto second = std::make_unique<engine::InputState>();
    auto third = std::make_unique<engine::InputState>();
    EXPECT_EQ(engine::InputState::CurrentOrNull(), third.get());
    second.reset();  // not the newest: the current one stays
    EXPECT_EQ(engine::InputState::CurrentOrNull(), third.get());
    third.reset();  // the one before it is gone, so the oldest takes over
    EXPECT_EQ(engine::InputState::CurrentOrNull(), first.get());
    first.reset();
    EXPECT_EQ(engine::InputState::CurrentOrNull(), nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

}  // namespace
}  // namespace grell::testing
