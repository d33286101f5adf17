/*
 * Turns the window's platform events into the game's input and engine notifications, once a frame.
 * BeginFrame polls the window into a list, sends each event to the Handle overload for its type,
 * then brings the cursor in line with what the game asks for. Input leaves through the queue hook;
 * focus, pause, screen size and quit go to the engine. The overloads share a record of whether the
 * player is away, so that one departure saves once. Connect has to come before the first
 * BeginFrame, since an unset hook drops its event.
 */
#include "App/GameWindow.h"

#include <type_traits>
#include <variant>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Platform/NullWindow.h"
#include "Engine/Platform/SdlWindow.h"

using engine::InputEvent;

struct GameWindow::Translator {
    explicit Translator(engine::Window& w) : window(w) {}

    engine::Window& window;
    engine::Engine* engine = nullptr;
    InputHooks hooks;
    bool mouseAsTouch = false;
    bool mouseHeld = false;  // the mouse's touch is down (mouseAsTouch)
    // These two hold what the window was last told. They start as visible and free, so ApplyCursor
    // leaves the window alone until the game wants something else.
    bool appliedVisible = true;
    bool appliedLocked = false;
    bool background = false;  // sent to the background or minimised, as last told to the engine
    // Starts true so that the first focus loss counts as a departure even if no gain was ever
    // reported.
    bool windowFocus = true;
    std::vector<engine::PlatformEvent> events;

    void Queue(const InputEvent& event) const {
        if (hooks.queue) hooks.queue(event);
    }
    // Window pixels (top-left origin) to engine pixels (bottom-left origin, y up).
    glm::vec2 ToScreen(float x, float y) const {
        // Asked for at each event, so a resize is taken into account at once. With a height of
        // 720, a y of 20 becomes 700.
        const engine::PixelSize size = window.DrawableSize();
        return {x, static_cast<float>(size.height) - y};
    }

    void Handle(const engine::KeyEvent& e) {
        // F11 is handled here and still queued as a key below. Ignoring repeats keeps a held key
        // from flipping the mode back and forth.
        if (e.key == engine::KeyCode::F11 && e.down && !e.repeat) window.SetFullscreen(!window.IsFullscreen());
        if (e.repeat) return;
        Queue({e.down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, e.key});
    }
    void Handle(const engine::MouseMoveEvent& e) {
        const glm::vec2 position = ToScreen(e.x, e.y);
        // The delta's y is negated to match the flipped axis: moving down gives a positive window
        // delta and a negative engine one.
        Queue({InputEvent::Kind::MouseMove, engine::KeyCode::None, position, glm::vec2(e.deltaX, -e.deltaY)});
        if (mouseAsTouch && mouseHeld) Queue({InputEvent::Kind::TouchMove, engine::KeyCode::None, position, {}, 0});
    }
    void Handle(const engine::MouseButtonEvent& e) {
        const glm::vec2 position = ToScreen(e.x, e.y);
        if (mouseAsTouch) {
            // Drops a press or release that changes nothing. If focus was lost with the button
            // down, mouseHeld is already false, so the late release sends no second TouchUp.
            if (e.button != engine::MouseButton::Left || e.down == mouseHeld) return;
            mouseHeld = e.down;
            Queue({e.down ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp,
                   engine::KeyCode::None,
                   position,
                   {},
                   0});
            return;
        }
        engine::KeyCode key = engine::KeyCode::None;
        switch (e.button) {
        case engine::MouseButton::Left: key = engine::KeyCode::Mouse0; break;
        case engine::MouseButton::Right: key = engine::KeyCode::Mouse1; break;
        case engine::MouseButton::Middle: key = engine::KeyCode::Mouse2; break;
        default: return;
        }
        Queue({e.down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, key, position});
    }
    void Handle(const engine::MouseWheelEvent& e) {
        Queue({InputEvent::Kind::MouseWheel, engine::KeyCode::None, {}, glm::vec2(e.deltaX, e.deltaY)});
    }
    void Handle(const engine::TouchEvent& e) {
        const engine::PixelSize size = window.DrawableSize();
        // Touches arrive as fractions of the window, not pixels: at a height of 800, a y of 0.25
        // becomes 0.75 * 800 = 600.
        const glm::vec2 position(e.x * static_cast<float>(size.width), (1.0f - e.y) * static_cast<float>(size.height));
        // Any phase other than Down or Move ends the touch, so no finger stays stuck.
        const InputEvent::Kind kind = e.phase == engine::TouchEventPhase::Down   ? InputEvent::Kind::TouchDown
                                      : e.phase == engine::TouchEventPhase::Move ? InputEvent::Kind::TouchMove
                                                                                 : InputEvent::Kind::TouchUp;
        Queue({kind, engine::KeyCode::None, position, {}, e.fingerId});
    }
    // Away: the window has lost its focus or the app is in the background. Each departure
    // (here to away) saves once, however many of the system's events announce it.
    bool Away() const { return !windowFocus || background; }
    // Both flags are stored before Away is asked again, so the change is judged on the new state.
    // Focus loss followed by minimising gives one leaving call, at the focus loss, and one
    // NotifyPause(true), at the minimising. Restoring without focus is still away, so minimising
    // again does not save again.
    void Update(bool focus, bool inBackground) {
        const bool wasAway = Away();
        const bool backgroundChanged = inBackground != background;
        windowFocus = focus;
        background = inBackground;
        if (!wasAway && Away()) {
            if (backgroundChanged) {  // a focus loss has let go of everything already
                mouseHeld = false;
                if (hooks.releaseAll) hooks.releaseAll();
            }
            if (hooks.leaving) hooks.leaving();
        }
        // Runs after the leaving hook, so the save is done before the engine hears of the pause.
        // Focus alone never pauses.
        if (backgroundChanged && engine) engine->NotifyPause(inBackground);
    }
    void SetBackground(bool inBackground) { Update(windowFocus, inBackground); }
    void Handle(const engine::FocusEvent& e) {
        if (!e.gained) {
            // Keys and touches held now will never see their ups, even if the focus comes back
            // before the app counts as away.
            mouseHeld = false;
            if (hooks.releaseAll) hooks.releaseAll();
        }
        Update(e.gained, background);
        if (engine) engine->NotifyFocus(e.gained);
    }
    void Handle(const engine::MinimizeEvent& e) { SetBackground(e.minimized); }
    void Handle(const engine::AppLifecycleEvent& e) {
        switch (e.phase) {
        // The save goes first: after "will enter" the system may end the app at any time.
        case engine::AppLifecyclePhase::WillEnterBackground:
        // Both phases land here; the second finds the flag already set and does nothing.
        case engine::AppLifecyclePhase::DidEnterBackground: SetBackground(true); break;
        case engine::AppLifecyclePhase::WillEnterForeground: break;  // not drawn yet: wait for "did"
        case engine::AppLifecyclePhase::DidEnterForeground: SetBackground(false); break;
        case engine::AppLifecyclePhase::LowMemory:
            if (hooks.lowMemory) hooks.lowMemory();
            break;
        }
    }
    void Handle(const engine::ResizeEvent& e) {
        // An empty size is ignored, so Screen keeps its last usable one.
        if (e.width > 0 && e.height > 0) engine::Screen::SetSize(e.width, e.height);
    }
    void Handle(const engine::QuitEvent&) { engine::Application::Quit(); }
    void Handle(const engine::GamepadDeviceEvent& e) {
        InputEvent event{e.added ? InputEvent::Kind::GamepadAdded : InputEvent::Kind::GamepadRemoved};
        // For gamepad events touchId carries the gamepad's id, not a finger's.
        event.touchId = e.id;
        Queue(event);
    }
    void Handle(const engine::GamepadButtonEvent& e) {
        InputEvent event{e.down ? InputEvent::Kind::GamepadButtonDown : InputEvent::Kind::GamepadButtonUp};
        event.touchId = e.id;
        event.button = e.button;
        Queue(event);
    }
    void Handle(const engine::GamepadAxisEvent& e) {
        InputEvent event{InputEvent::Kind::GamepadAxisMotion};
        event.touchId = e.id;
        event.axis = e.axis;
        event.value = e.value;
        Queue(event);
    }

    void ApplyCursor() {
        const bool visible = hooks.cursorVisible ? hooks.cursorVisible() : true;
        const bool locked = hooks.cursorLocked ? hooks.cursorLocked() : false;
        if (locked != appliedLocked) {
            window.SetCursorLocked(locked);
            appliedLocked = locked;
        }
        if (visible != appliedVisible) {
            window.SetCursorVisible(visible);
            appliedVisible = visible;
        }
    }
};

std::unique_ptr<GameWindow> GameWindow::OpenSdl(const engine::WindowSettings& settings, std::string& error) {
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Create(settings, error);
    if (!window) return nullptr;
    return std::make_unique<GameWindow>(std::move(window));
}

std::unique_ptr<GameWindow> GameWindow::OpenNull(int width, int height) {
    return std::make_unique<GameWindow>(std::make_unique<engine::NullWindow>(engine::PixelSize{width, height}));
}

GameWindow::GameWindow(std::unique_ptr<engine::Window> window)
    : window_(std::move(window)), translator_(std::make_unique<Translator>(*window_)) {}

GameWindow::~GameWindow() = default;

void GameWindow::Connect(engine::Engine& engine, InputHooks hooks, bool mouseAsTouch) {
    translator_->engine = &engine;
    translator_->hooks = std::move(hooks);
    translator_->mouseAsTouch = mouseAsTouch;
    const engine::PixelSize size = window_->DrawableSize();
    if (size.width > 0 && size.height > 0) engine::Screen::SetSize(size.width, size.height);
}

void GameWindow::BeginFrame() {
    Translator& t = *translator_;
    t.events.clear();
    window_->PollEvents(t.events);
    for (const engine::PlatformEvent& event : t.events) std::visit([&t](const auto& e) { t.Handle(e); }, event);
    t.ApplyCursor();
}

void GameWindow::Present() { window_->SwapBuffers(); }

glm::ivec2 GameWindow::DrawableSize() const {
    const engine::PixelSize size = window_->DrawableSize();
    return {size.width, size.height};
}
