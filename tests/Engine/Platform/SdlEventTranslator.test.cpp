/*
 * Feeds hand-built SDL events to TranslateSdlEvent and checks the optional variant that comes
 * back: which alternative it holds, its fields, or no value for input that is to be ignored.
 * Events start zeroed, so only the fields a test sets carry meaning. The two trailing arguments
 * are the drawable width and height; the resize case needs them and the other cases pass 0. No
 * window is opened, as the translator works from the event alone and those two numbers.
 */
#include "Engine/Platform/Internal/SdlEventTranslator.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Leaves keysym.sym at zero, so a translation that relied on the layout-dependent symbol instead
// of the scancode would fail.
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// The mapping is not one-to-one: Return and keypad Enter both give KeyCode::Return, while left and
// right Shift and Control stay apart.
TEST(SdlEventTranslator, MapsKeysByPosition) {
    struct Case {
        SDL_Scancode scancode;
        KeyCode key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_E, KeyCode::E},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_F1, KeyCode::F1},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_TAB, KeyCode::Tab},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
        {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
        {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    };
    for (const Case& c : cases) {
        const auto event = TranslateSdlEvent(Key(SDL_KEYDOWN, c.scancode), 0, 0);
        // Stops the test here on an empty result, because the next line dereferences it.
        ASSERT_TRUE(event) << SDL_GetScancodeName(c.scancode);
        const auto& key = std::get<KeyEvent>(*event);
        EXPECT_EQ(key.key, c.key) << SDL_GetScancodeName(c.scancode);
        EXPECT_TRUE(key.down);
    }
}

TEST(SdlEventTranslator, KeyUpRepeatAndUnmappedKeys) {
    const auto up = TranslateSdlEvent(Key(SDL_KEYUP, SDL_SCANCODE_W), 0, 0);
    EXPECT_FALSE(std::get<KeyEvent>(*up).down);
    // A held key comes as further key-down events with repeat set to 1; they are passed on with
    // the flag, not dropped.
    EXPECT_TRUE(std::get<KeyEvent>(*TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1), 0, 0)).repeat);
    // A key without a KeyCode gives no event at all, rather than one with a placeholder key.
    EXPECT_FALSE(TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_PRINTSCREEN), 0, 0));
}

TEST(SdlEventTranslator, MouseMotionCarriesRelativeDelta) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 50;
    e.motion.xrel = -3;
    e.motion.yrel = 7;
    const auto move = std::get<MouseMoveEvent>(*TranslateSdlEvent(e, 0, 0));
    EXPECT_EQ(move.x, 100);
    EXPECT_EQ(move.deltaX, -3);
    EXPECT_EQ(move.deltaY, 7);
    // The mouse events SDL synthesises from touches would count every touch twice.
    e.motion.which = SDL_TOUCH_MOUSEID;
    // Only the device id has changed since the event that translated above, so the refusal must
    // rest on it.
    EXPECT_FALSE(TranslateSdlEvent(e, 0, 0));
}

TEST(SdlEventTranslator, ButtonsAndWheel) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_EQ(std::get<MouseButtonEvent>(*TranslateSdlEvent(e, 0, 0)).button, MouseButton::Right);
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.preciseY = 1.5f;
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // SDL marks the direction as flipped, so 1.5 becomes -1.5. The whole-number wheel.y is still 0
    // here, so the result also shows that the fractional preciseY is the field being read.
    EXPECT_EQ(std::get<MouseWheelEvent>(*TranslateSdlEvent(w, 0, 0)).deltaY, -1.5f) << "natural scrolling is undone";
}

TEST(SdlEventTranslator, TouchKeepsNormalisedPositionAndFingerId) {
    SDL_Event e{};
    e.type = SDL_FINGERMOTION;
    e.tfinger.fingerId = 42;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    e.tfinger.dx = 0.01f;
    const auto touch = std::get<TouchEvent>(*TranslateSdlEvent(e, 0, 0));
    EXPECT_EQ(touch.phase, TouchEventPhase::Move);
    EXPECT_EQ(touch.fingerId, 42);
    // Exact comparison works because the floats pass through unscaled. Multiplying by the drawable
    // size, 0 here, would have given 0.
    EXPECT_EQ(touch.x, 0.25f);
    EXPECT_EQ(touch.y, 0.75f);
    EXPECT_EQ(touch.deltaX, 0.01f);
    e.type = SDL_FINGERUP;
    EXPECT_EQ(std::get<TouchEvent>(*TranslateSdlEvent(e, 0, 0)).phase, TouchEventPhase::Up);
}

TEST(SdlEventTranslator, WindowEvents) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_FALSE(std::get<FocusEvent>(*TranslateSdlEvent(e, 0, 0)).gained);
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    // Minimising and restoring share one event type, told apart by this flag.
    EXPECT_TRUE(std::get<MinimizeEvent>(*TranslateSdlEvent(e, 0, 0)).minimized);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    EXPECT_FALSE(std::get<MinimizeEvent>(*TranslateSdlEvent(e, 0, 0)).minimized);
    // A resize reports the drawable size, not SDL's window size (they differ on high-DPI).
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 640;
    e.window.data2 = 360;
    // The window size is 640 by 360 and the drawable twice that, so taking the wrong pair would
    // show in both numbers.
    const auto resize = std::get<ResizeEvent>(*TranslateSdlEvent(e, 1280, 720));
    EXPECT_EQ(resize.width, 1280);
    EXPECT_EQ(resize.height, 720);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(std::holds_alternative<QuitEvent>(*TranslateSdlEvent(quit, 0, 0)));
}

// What SDL gives on Android: the back key as a scancode of its own, and the activity's life
// cycle as application events.
TEST(SdlEventTranslator, AndroidsBackKeyIsEscapeAndItsLifeCycleHasItsPhases) {
    // Both scancodes must give the same key, so game code that handles Escape also handles the
    // back key.
    for (const SDL_Scancode scancode : {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_ESCAPE}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = scancode;
        const auto key = std::get<KeyEvent>(*TranslateSdlEvent(e, 0, 0));
        EXPECT_EQ(key.key, KeyCode::Escape) << scancode;
        EXPECT_TRUE(key.down);
    }
    const std::pair<Uint32, AppLifecyclePhase> cases[] = {
        {SDL_APP_WILLENTERBACKGROUND, AppLifecyclePhase::WillEnterBackground},
        {SDL_APP_DIDENTERBACKGROUND, AppLifecyclePhase::DidEnterBackground},
        {SDL_APP_WILLENTERFOREGROUND, AppLifecyclePhase::WillEnterForeground},
        {SDL_APP_DIDENTERFOREGROUND, AppLifecyclePhase::DidEnterForeground},
        {SDL_APP_LOWMEMORY, AppLifecyclePhase::LowMemory},
    };
    for (const auto& [type, phase] : cases) {
        SDL_Event e{};
        e.type = type;
        const auto translated = TranslateSdlEvent(e, 0, 0);
        // The emptiness check comes first, since an empty optional must not be dereferenced. The
        // type is tested before std::get, which would throw on another alternative.
        ASSERT_TRUE(translated && std::holds_alternative<AppLifecycleEvent>(*translated)) << type;
        EXPECT_EQ(std::get<AppLifecycleEvent>(*translated).phase, phase) << type;
    }
}

}  // namespace
}  // namespace engine
