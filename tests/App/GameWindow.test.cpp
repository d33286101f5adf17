// Window events reach the game as input events (bottom-left origin, y up) and engine notices.
// (No shared fixture here: it brings Input.h, whose TouchPhase clashes with the platform's.)
#include <gtest/gtest.h>

#include "App/GameWindow.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Window.h"

namespace grell::testing {
namespace {

using engine::InputEvent;

// Plays back events that a test queued and keeps the fullscreen and cursor requests in plain
// fields, which tests read directly. The drawable is fixed at 800 by 600, so a window y of 100
// must reach the game as 600 - 100 = 500.
class ScriptedWindow final : public engine::Window {
public:
    std::vector<engine::PlatformEvent> pending;
    bool fullscreen = false, visible = true, locked = false;

    engine::PixelSize DrawableSize() const override { return {800, 600}; }
    float DisplayDpi() const override { return 0.0f; }
    void SetFullscreen(bool on) override { fullscreen = on; }
    bool IsFullscreen() const override { return fullscreen; }
    bool SetVSync(bool) override { return true; }
    bool VSync() const override { return true; }
    void SwapBuffers() override {}
    // Appends to the caller's list instead of replacing it, then empties the queue, so a queued
    // event is delivered by one poll and a later empty pump brings back nothing old.
    void PollEvents(std::vector<engine::PlatformEvent>& events) override {
        events.insert(events.end(), pending.begin(), pending.end());
        pending.clear();
    }
    void SetCursorVisible(bool v) override { visible = v; }
    bool CursorVisible() const override { return visible; }
    void SetCursorLocked(bool l) override { locked = l; }
    bool CursorLocked() const override { return locked; }
};

// Puts a real GameWindow and Engine around the scripted window. A test calls Open before its first
// Pump, because scripted and window are null until then.
class GameWindowTest : public ::testing::Test {
protected:
    // Declared before window, so it is destroyed after it: members go in reverse order, and the
    // engine outlives the window connected to it.
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    void Open(bool mouseAsTouch) {
        auto owned = std::make_unique<ScriptedWindow>();
        // The raw pointer is taken before the move below hands ownership to GameWindow; it stays
        // usable only while the window keeps that object.
        scripted = owned.get();
        window = std::make_unique<GameWindow>(std::move(owned));
        // The order of these callbacks matters. Several have the same shape, so swapping two could
        // go unnoticed by the compiler and make a counter mean something else.
        window->Connect(*engine_,
                        {[this](const InputEvent& e) { events.push_back(e); }, [this] { ++releases; },
                         [this] { return wantVisible; }, [this] { return wantLocked; }, [this] { ++leavings; },
                         [this] { ++lowMemories; }},
                        mouseAsTouch);
    }
    // The quit request is static and outlives the fixture. Without this reset, a QuitEvent in one
    // test would still be seen by later tests in the same process.
    ~GameWindowTest() override { engine::Application::ResetQuit(); }
    // Runs one frame's worth of window events. The input list is cleared first, so it holds this
    // pump's input alone, while the counters keep adding up across pumps.
    void Pump(std::vector<engine::PlatformEvent> incoming) {
        scripted->pending = std::move(incoming);
        events.clear();
        window->BeginFrame();
    }

    ScriptedWindow* scripted = nullptr;
    std::unique_ptr<GameWindow> window;
    std::vector<InputEvent> events;
    int releases = 0;
    int leavings = 0;
    int lowMemories = 0;
    // The answers the cursor callbacks give; a test sets them before the pump that should apply
    // them.
    bool wantVisible = true, wantLocked = false;
};

// Four events go in and three come out, because the second E press carries the repeat flag. The
// right button arrives as a key press of Mouse1, not as an event kind of its own.
TEST_F(GameWindowTest, MouseAndKeysBecomeInputWithYUp) {
    Open(false);
    Pump({engine::MouseMoveEvent{10, 100, 3, 4}, engine::MouseButtonEvent{engine::MouseButton::Right, true, 10, 100},
          engine::KeyEvent{engine::KeyCode::E, true, false}, engine::KeyEvent{engine::KeyCode::E, true, true}});
    ASSERT_EQ(events.size(), 3u) << "OS key repeats are not new presses";
    EXPECT_EQ(events[0].kind, InputEvent::Kind::MouseMove);
    EXPECT_EQ(events[0].position, glm::vec2(10, 500));
    EXPECT_EQ(events[0].delta, glm::vec2(3, -4)) << "moving down the window is negative y";
    EXPECT_EQ(events[1].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(events[1].key, engine::KeyCode::Mouse1);
    EXPECT_EQ(events[2].key, engine::KeyCode::E);
}

// Only movement between press and release counts as touch movement. The first move comes before
// the press and the last after the release, so five window events make three touches.
TEST_F(GameWindowTest, UnderMobileTheLeftButtonIsTouchZero) {
    Open(true);
    Pump({engine::MouseMoveEvent{5, 5, 0, 0}, engine::MouseButtonEvent{engine::MouseButton::Left, true, 100, 200},
          engine::MouseMoveEvent{120, 200, 20, 0}, engine::MouseButtonEvent{engine::MouseButton::Left, false, 120, 200},
          engine::MouseMoveEvent{130, 200, 10, 0}});
    std::vector<InputEvent> touches;
    for (const InputEvent& e : events)
        if (e.kind == InputEvent::Kind::TouchDown || e.kind == InputEvent::Kind::TouchMove ||
            e.kind == InputEvent::Kind::TouchUp)
            touches.push_back(e);
    ASSERT_EQ(touches.size(), 3u) << "no touch moves while the button is up";
    EXPECT_EQ(touches[0].kind, InputEvent::Kind::TouchDown);
    // 600 - 200 = 400, the same flip of y as for the mouse.
    EXPECT_EQ(touches[0].position, glm::vec2(100, 400));
    EXPECT_EQ(touches[0].touchId, 0);
    EXPECT_EQ(touches[1].kind, InputEvent::Kind::TouchMove);
    EXPECT_EQ(touches[2].kind, InputEvent::Kind::TouchUp);
    // Looks through the whole list, not just the touches, since a stray click would have been
    // filtered out above.
    for (const InputEvent& e : events) EXPECT_NE(e.key, engine::KeyCode::Mouse0) << "no mouse click besides the touch";
}

TEST_F(GameWindowTest, WindowStateReachesTheEngine) {
    Open(false);
    Pump({engine::FocusEvent{false}, engine::ResizeEvent{640, 480}});
    EXPECT_FALSE(engine_->HasFocus());
    EXPECT_EQ(releases, 1) << "held keys are let go on focus loss";
    // The scripted window still reports 800 by 600, so these numbers can only come from the resize
    // event.
    EXPECT_EQ(engine::Screen::Width(), 640);
    EXPECT_EQ(engine::Screen::Height(), 480);
    Pump({engine::FocusEvent{true}, engine::KeyEvent{engine::KeyCode::F11, true, false}});
    EXPECT_TRUE(engine_->HasFocus());
    EXPECT_TRUE(scripted->fullscreen);
    // Checked before the quit event is pumped, so that the true below can only be its doing.
    EXPECT_FALSE(engine::Application::QuitRequested());
    Pump({engine::QuitEvent{}});
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// Hears the engine's notifications as a component would.
class LifecycleProbe final : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "focus lost"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
};

// Several platform events describe one departure, yet a component must hear one pause and one
// focus loss, and on return one resume and one focus.
TEST_F(GameWindowTest, APhoneGoingToTheBackgroundLeavesOnceAndComesBackOnce) {
    Open(true);
    auto* probe = engine_->CreateGameObject("Probe")->AddComponent<LifecycleProbe>();
    using Phase = engine::AppLifecyclePhase;
    // What SDL sends on Android when the home button is pressed, then when the app is opened again.
    Pump({engine::AppLifecycleEvent{Phase::WillEnterBackground}, engine::FocusEvent{false},
          engine::AppLifecycleEvent{Phase::DidEnterBackground}, engine::MinimizeEvent{true}});
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"paused", "focus lost"}));
    // A lower bound, because more than one of the background events may ask for the save; the
    // count is kept below to show that returning adds none.
    EXPECT_GE(leavings, 1) << "the save comes with the first of the background events";
    EXPECT_GE(releases, 1);
    const int leavingsAway = leavings;
    Pump({engine::AppLifecycleEvent{Phase::WillEnterForeground}});
    EXPECT_EQ(probe->heard.size(), 2u) << "nothing is drawn yet: the game stays paused";
    Pump(
        {engine::AppLifecycleEvent{Phase::DidEnterForeground}, engine::MinimizeEvent{false}, engine::FocusEvent{true}});
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"paused", "focus lost", "resumed", "focus"}));
    EXPECT_EQ(leavings, leavingsAway) << "coming back saves nothing";
    EXPECT_EQ(lowMemories, 0);
    Pump({engine::AppLifecycleEvent{Phase::LowMemory}});
    EXPECT_EQ(lowMemories, 1);
    EXPECT_EQ(probe->heard.size(), 4u);
}

// Focus needs both the window and the overlay. The overlay's loss is announced, the window's own
// loss and return add no notice, and the overlay's return gives focus back. The leaving callback
// follows the window's loss alone, so it goes from 0 to 1.
TEST_F(GameWindowTest, AnOverlaysFocusIsNotTheWindowsAndKeepsTheGameAwayUntilItCloses) {
    Open(false);
    auto* probe = engine_->CreateGameObject("Probe")->AddComponent<LifecycleProbe>();
    engine_->NotifyOverlayFocus(false);  // our own full-screen ad opens
    EXPECT_EQ(leavings, 0) << "an ad of ours is not the app leaving";
    Pump({engine::FocusEvent{false}});
    Pump({engine::FocusEvent{true}});
    EXPECT_FALSE(engine_->HasFocus()) << "the window is back, the ad is still up";
    engine_->NotifyOverlayFocus(true);
    EXPECT_TRUE(engine_->HasFocus());
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"focus lost", "focus"})) << "one loss, one return";
    EXPECT_EQ(leavings, 1);
}

TEST_F(GameWindowTest, TheCursorFollowsWhatTheGameAsked) {
    Open(false);
    // Both wishes differ from the scripted window's starting state, so the checks cannot pass
    // unless the frame applied them.
    wantLocked = true;
    wantVisible = false;
    Pump({});
    EXPECT_TRUE(scripted->locked);
    EXPECT_FALSE(scripted->visible);
    wantLocked = false;
    Pump({});
    EXPECT_FALSE(scripted->locked);
}

}  // namespace
}  // namespace grell::testing
