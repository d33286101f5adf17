/*
 * Feeds scripted keys, mouse moves and touches through engine frames and checks the axes the
 * facade reports on desktop and on mobile. A test picks the mode with SetMobile, queues input on
 * the scripted device, and advances a frame before reading. On mobile the look axes come from a
 * finger that landed on the right half of the screen, and they depend on being read every frame,
 * so the order of ticks and reads matters.
 */
#include "Packages/TouchControls/InputFacade.h"

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "tests/Support/EngineFixture.h"

namespace {

using touchcontrols::InputFacade;

// The look zone measures drags in the screen's width: these tests run on a 1280-pixel one.
constexpr float kUnitsPerPixel = InputFacade::kLookUnitsPerScreenWidth / 1280.0f;

class InputFacadeTest : public grell::testing::EngineFixture {
protected:
    // Copies the current configuration and changes only the mobile flag, leaving the other
    // settings as they were. At a width of 1280 the right half begins at 640.
    void SetMobile(bool mobile) {
        engine::ApplicationConfig config = engine::Application::Config();
        config.isMobile = mobile;
        engine::Application::Configure(config);
        engine::Screen::SetSize(1280, 720);
        // The look zone starts following from the first read.
        InputFacade::GetAxis("Mouse X");
    }
    // A frame read like the camera reads it: the look axes every frame.
    float LookX() {
        // The frame must advance before the read, since scripted input queued by the test is
        // picked up by the tick.
        Tick();
        return InputFacade::GetAxis("Mouse X");
    }
};

TEST_F(InputFacadeTest, DesktopAxesAreTheEngineKeysAndMouse) {
    SetMobile(false);
    scripted.KeyDown(engine::KeyCode::D);
    scripted.KeyDown(engine::KeyCode::S);
    scripted.MoveMouse({30.0f, -20.0f});
    Tick();
    EXPECT_FLOAT_EQ(InputFacade::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(InputFacade::GetAxisRaw("Vertical"), -1.0f);
    EXPECT_FLOAT_EQ(InputFacade::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse X"));
    EXPECT_FLOAT_EQ(InputFacade::GetAxis("Mouse X"), 30.0f * engine::InputState::kMouseAxisUnitsPerPixel);
    // The sign is kept: a move of -20 pixels gives a negative axis.
    EXPECT_FLOAT_EQ(InputFacade::GetAxisRaw("Mouse Y"), -20.0f * engine::InputState::kMouseAxisUnitsPerPixel);
    EXPECT_FLOAT_EQ(InputFacade::GetAxisRaw("Jump"), 0.0f);
}

TEST_F(InputFacadeTest, DesktopIgnoresTouchesForLook) {
    SetMobile(false);
    // At x = 1000 this finger would steer on mobile, so the zero below comes from the desktop mode
    // and not from its position.
    scripted.TouchDown(1, {1000.0f, 300.0f});
    Tick();
    scripted.TouchMove(1, {1100.0f, 300.0f});
    Tick();
    EXPECT_FLOAT_EQ(InputFacade::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputFacadeTest, MobileLookFollowsADragThatBeganOnTheRightHalf) {
    SetMobile(true);
    scripted.TouchDown(1, {1000.0f, 300.0f});
    EXPECT_FLOAT_EQ(LookX(), 0.0f) << "a landing finger has not dragged yet";
    scripted.TouchMove(1, {1050.0f, 280.0f});
    // The drag is the change since the last frame: 1050 - 1000 = 50 pixels across, and 280 - 300 =
    // -20 for the other axis.
    EXPECT_FLOAT_EQ(LookX(), 50.0f * kUnitsPerPixel);
    EXPECT_FLOAT_EQ(InputFacade::GetAxisRaw("Mouse Y"), -20.0f * kUnitsPerPixel);
    EXPECT_FLOAT_EQ(InputFacade::GetAxis("Mouse X"), 50.0f * kUnitsPerPixel)
        << "a second read in the same frame sees the same drag";
    EXPECT_FLOAT_EQ(LookX(), 0.0f) << "a finger at rest does not turn the view";
    scripted.TouchUp(1, {1050.0f, 280.0f});
    LookX();
    LookX();
    scripted.TouchDown(2, {1000.0f, 300.0f});
    LookX();
    // Measured from the new finger's own landing point: 990 - 1000 = -10. The first finger's last
    // position, 1050, must not enter into it.
    scripted.TouchMove(2, {990.0f, 300.0f});
    EXPECT_FLOAT_EQ(LookX(), -10.0f * kUnitsPerPixel) << "a new finger is followed after the first lifts";
}

TEST_F(InputFacadeTest, MobileLookIgnoresAFingerThatLandedOnTheLeftHalf) {
    SetMobile(true);
    scripted.TouchDown(1, {200.0f, 300.0f});
    LookX();
    scripted.TouchMove(1, {900.0f, 300.0f});
    EXPECT_FLOAT_EQ(LookX(), 0.0f);
    // The landing point decides: x = 1000 is past the middle, but the finger came down at 200.
    scripted.TouchMove(1, {1000.0f, 300.0f});
    EXPECT_FLOAT_EQ(LookX(), 0.0f) << "crossing into the look zone does not count";

    // A second finger on the right steers while the stick finger stays down.
    scripted.TouchDown(2, {1100.0f, 300.0f});
    LookX();
    scripted.TouchMove(2, {1120.0f, 300.0f});
    // Both fingers move in the same frame. Only the second counts, 1120 - 1100 = 20; the first
    // one's 200 pixels must not be added.
    scripted.TouchMove(1, {1200.0f, 300.0f});
    EXPECT_FLOAT_EQ(LookX(), 20.0f * kUnitsPerPixel);
}

TEST_F(InputFacadeTest, MobileLookIgnoresFingersThatWereDownBeforeReadingResumed) {
    SetMobile(true);
    scripted.TouchDown(1, {200.0f, 300.0f});
    // A bare Tick instead of LookX, so the finger lands on the left in a frame where no axis is
    // read.
    Tick();
    scripted.TouchMove(1, {1000.0f, 300.0f});
    Tick();  // nobody read the axes in these frames
    scripted.TouchMove(1, {1100.0f, 300.0f});
    EXPECT_FLOAT_EQ(LookX(), 0.0f);
    // Reading has resumed by now and the finger moves another 100 pixels on the right half, but it
    // stays ignored because its landing was not seen.
    scripted.TouchMove(1, {1200.0f, 300.0f});
    EXPECT_FLOAT_EQ(LookX(), 0.0f);
}

TEST_F(InputFacadeTest, MobileMovementAxesStillReadTheKeys) {
    SetMobile(true);
    scripted.KeyDown(engine::KeyCode::A);
    LookX();
    EXPECT_FLOAT_EQ(InputFacade::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(InputFacade::GetAxis("Mouse Y"), 0.0f);
}

}  // namespace
