#pragma once
// The window the game draws into, as the engine sees it. SdlWindow is the real one and
// NullWindow the headless twin; both are driven from the main thread only.

#include <string>
#include <vector>

#include "Engine/Platform/PlatformEvent.h"

namespace engine {

struct WindowSettings {
    std::string title = "Grell";
    int width = 1280;  // screen coordinates
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    // An OpenGL ES 3.0 context, as phones give, instead of desktop OpenGL 3.3 core.
    bool gles = false;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class Window {
public:
    virtual ~Window() = default;

    // Size of the GL drawable in pixels (differs from the window size on high-DPI screens).
    virtual PixelSize DrawableSize() const = 0;

    // Pixels per inch of the display the window is on; 0 when the display does not say.
    virtual float DisplayDpi() const = 0;

    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual bool IsFullscreen() const = 0;

    // Returns false when the driver refuses the setting; VSync() then tells what is in force.
    virtual bool SetVSync(bool enabled) = 0;
    virtual bool VSync() const = 0;

    // Presents the frame drawn into the window's GL context.
    virtual void SwapBuffers() = 0;

    // Appends the events that arrived since the last call; the caller owns and reuses the vector.
    virtual void PollEvents(std::vector<PlatformEvent>& events) = 0;

    virtual void SetCursorVisible(bool visible) = 0;
    virtual bool CursorVisible() const = 0;
    // Locked: the cursor is hidden and held in the window; mouse moves report relative deltas.
    virtual void SetCursorLocked(bool locked) = 0;
    virtual bool CursorLocked() const = 0;
};

}  // namespace engine
