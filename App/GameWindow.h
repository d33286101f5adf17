#pragma once
// The window as the game uses it: each frame (first in the frame, before the input state
// reads its queue) it turns the window's events into input events and engine notifications,
// and applies the cursor state the game asked for. F11 toggles fullscreen.
//
// Life cycle: losing the window's focus, being minimised and a phone's background events are
// the app leaving. Each leaving lets go of every held key and touch (their ups will never
// come) and calls `leaving`; the background (or minimised) state reaches the engine once as
// NotifyPause(true) and, when the app is back, once as NotifyPause(false).
//
// Input events are handed to a callback, so the window does not depend on who keeps the input
// state. Pointer positions go out in drawable pixels, origin bottom-left, y up.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "Engine/Core/Engine.h"
#include "Engine/Input/InputEvent.h"

namespace engine {
class Window;
struct WindowSettings;
}  // namespace engine

class GameWindow final : public engine::EngineSubsystem {
public:
    struct InputHooks {
        std::function<void(const engine::InputEvent&)> queue;
        std::function<void()> releaseAll;  // focus lost: the key-ups will never come
        std::function<bool()> cursorVisible;
        std::function<bool()> cursorLocked;
        // The app is leaving (window focus lost, sent to the background): write what must not
        // be lost now, as a phone may end the app in the background without another word.
        std::function<void()> leaving;
        // The system is short of memory: drop what can be loaded again.
        std::function<void()> lowMemory;
    };

    // An SDL window as `settings` ask (by default 1280 x 720, resizable, vsync, desktop GL);
    // null with the reason when none can be had.
    static std::unique_ptr<GameWindow> OpenSdl(const engine::WindowSettings& settings, std::string& error);
    // A window for headless runs (by default 1280 x 720; no events).
    static std::unique_ptr<GameWindow> OpenNull(int width = 1280, int height = 720);
    explicit GameWindow(std::unique_ptr<engine::Window> window);
    ~GameWindow() override;

    // `mouseAsTouch`: mouse buttons act as touch 0 (down, move while held, up), as on a phone.
    void Connect(engine::Engine& engine, InputHooks hooks, bool mouseAsTouch);

    void BeginFrame() override;
    // Shows the frame drawn since the last call.
    void Present();
    glm::ivec2 DrawableSize() const;
    engine::Window& window() { return *window_; }

private:
    struct Translator;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<Translator> translator_;
};
