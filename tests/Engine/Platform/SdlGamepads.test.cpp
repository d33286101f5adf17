// A virtual game controller, attached through SDL's own joystick API, goes through SDL's
// game-controller mapping, our device handling and the event translator, as a real pad does.
#include "Engine/Platform/Internal/SdlGamepads.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/Platform/Internal/SdlEventTranslator.h"

namespace engine {
namespace {

// Everything SDL has queued, translated as the window does.
std::vector<PlatformEvent> Pump(SdlGamepads& pads) {
    std::vector<PlatformEvent> out;
    // Reads the state set on the virtual pad and queues the matching events before the loop drains
    // them.
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Arrival and removal change which pads are open, so they go to the object that holds
        // them. The continue below keeps them from reaching the translator as well.
        if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
            if (auto device = pads.HandleDeviceEvent(event)) out.push_back(*device);
            continue;
        }
        if (auto translated = TranslateSdlEvent(event, 0, 0)) out.push_back(*translated);
    }
    return out;
}

// Copies out the events of one type in their original order.
template <class T>
std::vector<T> Only(const std::vector<PlatformEvent>& events) {
    std::vector<T> out;
    for (const auto& e : events)
        if (const T* t = std::get_if<T>(&e)) out.push_back(*t);
    return out;
}

class SdlGamepadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL drops joystick input while the application has no focused window unless this is set,
        // and these tests open no window.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The order is events, pads, then the virtual device; TearDown undoes it in reverse.
        pads.emplace();
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
    }
    void TearDown() override {
        // Skipped when attaching failed or when the test has already detached the pad and set
        // index to -1.
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        pads.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    SDL_Joystick* Joystick() {
        // The pad our side opened: its instance id names it.
        return SDL_JoystickFromInstanceID(id);
    }

    // Optional so that it can be built after SDL's events are started and destroyed before they
    // are shut down, instead of living as long as the fixture.
    std::optional<SdlGamepads> pads;
    // A device index, used to detach; it is a different number from the instance id below, which
    // the test takes from the arrival event.
    int index = -1;
    SDL_JoystickID id = -1;
};

TEST_F(SdlGamepadsTest, AVirtualPadArrivesMapsItsButtonsAndSticksAndLeaves) {
    auto events = Pump(*pads);
    auto devices = Only<GamepadDeviceEvent>(events);
    ASSERT_EQ(devices.size(), 1u) << "the attached pad is reported once";
    EXPECT_TRUE(devices[0].added);
    id = static_cast<SDL_JoystickID>(devices[0].id);
    EXPECT_EQ(pads->OpenCount(), 1);
    SDL_Joystick* joystick = Joystick();
    // SDL finds a joystick by instance id only once it has been opened, so this also shows that
    // the arrival event opened the pad.
    ASSERT_NE(joystick, nullptr);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    events = Pump(*pads);
    const auto buttons = Only<GamepadButtonEvent>(events);
    // The id must match too, so a press from another pad would not count.
    auto has = [&](GamepadButton b, bool down) {
        return std::any_of(buttons.begin(), buttons.end(),
                           [&](const GamepadButtonEvent& e) { return e.button == b && e.down == down && e.id == id; });
    };
    EXPECT_TRUE(has(GamepadButton::A, true));
    EXPECT_TRUE(has(GamepadButton::DPadDown, true));
    // Empty means no event came, which a plain 0 could not tell from a centred stick.
    std::optional<float> leftY, trigger;
    for (const auto& axis : Only<GamepadAxisEvent>(events)) {
        if (axis.axis == GamepadAxis::LeftY) leftY = axis.value;
        if (axis.axis == GamepadAxis::LeftTrigger) trigger = axis.value;
    }
    ASSERT_TRUE(leftY && trigger);
    EXPECT_FLOAT_EQ(*leftY, 1.0f);  // y up: pushed away is forward
    EXPECT_FLOAT_EQ(*trigger, 1.0f);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    // Pump drained the queue earlier, so the press of A is gone and only newer events are
    // searched.
    EXPECT_TRUE([&] {
        const auto up = Only<GamepadButtonEvent>(Pump(*pads));
        return std::any_of(up.begin(), up.end(),
                           [](const GamepadButtonEvent& e) { return e.button == GamepadButton::A && !e.down; });
    }());

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    // Keeps TearDown from detaching the same device again.
    index = -1;
    devices = Only<GamepadDeviceEvent>(Pump(*pads));
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_FALSE(devices[0].added);
    // Removal carries the id given at arrival, so the two can be paired.
    EXPECT_EQ(devices[0].id, id);
    EXPECT_EQ(pads->OpenCount(), 0);
}

// The 16-bit range is lopsided. Dividing by 32768 throughout would leave the right end at about
// 0.99997, and dividing by 32767 would push the left end past -1.
TEST(SdlGamepadValues, AxesReachBothEndsExactlyAndTriggersNeverGoNegative) {
    EXPECT_FLOAT_EQ(GamepadAxisValueFromSdl(GamepadAxis::LeftX, -32768), -1.0f);
    EXPECT_FLOAT_EQ(GamepadAxisValueFromSdl(GamepadAxis::LeftX, 32767), 1.0f);
    EXPECT_FLOAT_EQ(GamepadAxisValueFromSdl(GamepadAxis::RightY, 32767), -1.0f);  // SDL's y is down
    EXPECT_FLOAT_EQ(GamepadAxisValueFromSdl(GamepadAxis::LeftX, 0), 0.0f);
    EXPECT_FLOAT_EQ(GamepadAxisValueFromSdl(GamepadAxis::RightTrigger, -5), 0.0f);
    // An unmapped button gives None, but an unmapped axis gives an empty optional, so callers must
    // test them differently.
    EXPECT_EQ(GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_MISC1), GamepadButton::None);
    EXPECT_FALSE(GamepadAxisFromSdl(SDL_CONTROLLER_AXIS_MAX).has_value());
}

}  // namespace
}  // namespace engine
