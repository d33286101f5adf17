#pragma once
// The desktop and Android window: SDL2 with an OpenGL 3.3 core context, or an OpenGL ES 3.0
// one (always on Android, on request elsewhere). With SDL_VIDEODRIVER=offscreen it runs
// without a display (EGL on Mesa, which gives ES 3.2 for the ES request).

#include <memory>
#include <string>

#include "Engine/Platform/Window.h"

namespace engine {

class SdlWindow final : public Window {
public:
    // Opens the window and makes its GL context current. Returns null and fills `error` when
    // no window or GL context can be had (no display, no driver): that is expected on servers.
    static std::unique_ptr<SdlWindow> Create(const WindowSettings& settings, std::string& error);

    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    PixelSize DrawableSize() const override;
    float DisplayDpi() const override;
    // True when the context is OpenGL ES.
    bool IsGles() const;
    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override;
    bool SetVSync(bool enabled) override;
    bool VSync() const override;
    void SwapBuffers() override;
    void PollEvents(std::vector<PlatformEvent>& events) override;
    void SetCursorVisible(bool visible) override;
    bool CursorVisible() const override;
    void SetCursorLocked(bool locked) override;
    bool CursorLocked() const override;

    // "OpenGL 4.5 (Core Profile) Mesa ..." and the like, for the start-up log.
    std::string GraphicsDescription() const;

    // The SDL_Window* and SDL_GLContext behind this window, untyped so that no SDL header
    // leaks out; for GUI backends that drive SDL themselves. Owned by this window.
    void* NativeWindowHandle() const;
    void* NativeGlContext() const;

private:
    struct Impl;
    explicit SdlWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
