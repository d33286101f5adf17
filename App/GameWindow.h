#pragma once
// The window as the game uses it: each frame (first in the frame, before the input state
// reads its queue) it turns the window's events into input events and engine notifications,
// and applies the cursor state the game asked for. F11 toggles fullscreen.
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
}

class GameWindow final : public engine::EngineSubsystem {
public:
    struct InputHooks {
        std::function<void(const engine::InputEvent&)> queue;
        std::function<void()> releaseAll;  // focus lost: the key-ups will never come
        std::function<bool()> cursorVisible;
        std::function<bool()> cursorLocked;
    };

    // A 1280 x 720 resizable SDL window with vsync; null with the reason when none can be had.
    static std::unique_ptr<GameWindow> OpenSdl(std::string& error);
    // A window for headless runs (1280 x 720, no events).
    static std::unique_ptr<GameWindow> OpenNull();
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
