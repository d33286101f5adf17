/*
 * Implements the window on SDL2: Create builds the video subsystem, window, GL context and
 * gamepads in that order, and Impl owns them all and releases them in reverse. The other methods
 * act on that one Impl. Events flow from SDL's queue through PollEvents, which sends controller
 * arrivals and departures to the gamepads and the rest to the translator. Cursor visibility and
 * lock are remembered separately, because the lock overrides what is shown.
 */
#include "Engine/Platform/SdlWindow.h"

#include <SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Internal/SdlEventTranslator.h"
#include "Engine/Platform/Internal/SdlGamepads.h"

namespace engine {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool vsync = false;
    bool cursorVisible = true;
    bool cursorLocked = false;
    std::unique_ptr<SdlGamepads> gamepads;
    bool gles = false;

    // Also runs when Create gives up halfway, hence the null checks. The pads are reset by hand
    // because members are destroyed only after this body, which would be after video has shut
    // down. The context goes before its window, and the quit balances the one successful init in
    // Create.
    ~Impl() {
        gamepads.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// Must run before SDL_CreateWindow, since SDL chooses the window's pixel format from these
// attributes.
void RequestContextAttributes(bool gles) {
    if (gles) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The renderer keeps its own depth/stencil target for the scene; the window needs neither
    // stencil nor multisampling.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here rather than in the header, because deleting Impl needs its full definition.
SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video init failed: ") + SDL_GetError();
        return nullptr;
    }
    // Created only once video init has succeeded; from here on, an early return cleans up through
    // Impl's destructor.
    auto impl = std::make_unique<Impl>();
#if defined(__ANDROID__)
    impl->gles = true;  // phones have no desktop GL
#else
    impl->gles = settings.gles;
#endif
    RequestContextAttributes(impl->gles);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.width, settings.height, flags);
    if (!impl->window) {
        error = std::string("SDL window creation failed: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string(impl->gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                " context creation failed: " + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    impl->gamepads = std::make_unique<SdlGamepads>();
    // The constructor is private, so std::make_unique cannot reach it.
    auto window = std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
    // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
    // A refusal does not fail Create.
    window->SetVSync(settings.vsync);
    return window;
}

PixelSize SdlWindow::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(impl_->window, &size.width, &size.height);
    return size;
}

float SdlWindow::DisplayDpi() const {
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    float diagonal = 0.0f;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.0f;
    return diagonal;
}

bool SdlWindow::IsGles() const { return impl_->gles; }

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Fullscreen switch failed: ") + SDL_GetError());
}

bool SdlWindow::IsFullscreen() const {
    // The desktop flag includes the SDL_WINDOW_FULLSCREEN bit, so either kind of fullscreen
    // counts.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlWindow::SetVSync(bool enabled) {
    const bool ok = SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0;
    // Read back instead of storing `enabled`: if switching off is refused and the interval stays
    // 1, this returns false and VSync() still says true. An adaptive interval of -1 counts as on.
    impl_->vsync = SDL_GL_GetSwapInterval() != 0;
    return ok;
}

bool SdlWindow::VSync() const { return impl_->vsync; }

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

void SdlWindow::PollEvents(std::vector<PlatformEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
            if (auto device = impl_->gamepads->HandleDeviceEvent(event)) events.push_back(*device);
            continue;
        }
        // Asked anew for each event, since the drawable may change size while the queue is being
        // drained.
        const PixelSize size = DrawableSize();
        if (auto translated = TranslateSdlEvent(event, size.width, size.height)) events.push_back(*translated);
    }
}

void SdlWindow::SetCursorVisible(bool visible) {
    impl_->cursorVisible = visible;
    // While locked, the wish is only stored; SetCursorLocked applies it on release.
    if (!impl_->cursorLocked) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlWindow::CursorVisible() const { return impl_->cursorVisible; }

void SdlWindow::SetCursorLocked(bool locked) {
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked) {
        // Drivers without relative mode (offscreen) still get a confined, hidden cursor.
        SDL_SetWindowGrab(impl_->window, SDL_TRUE);
    }
    // Releases the grab whether or not the fallback above was what locked the cursor.
    if (!locked) SDL_SetWindowGrab(impl_->window, SDL_FALSE);
    impl_->cursorLocked = locked;
    // Unlocking restores the remembered visibility: a cursor hidden with SetCursorVisible(false)
    // during the lock stays hidden afterwards.
    SDL_ShowCursor(locked || !impl_->cursorVisible ? SDL_DISABLE : SDL_ENABLE);
}

bool SdlWindow::CursorLocked() const { return impl_->cursorLocked; }

void* SdlWindow::NativeWindowHandle() const { return impl_->window; }

void* SdlWindow::NativeGlContext() const { return impl_->context; }

std::string SdlWindow::GraphicsDescription() const {
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so this file needs no GL header or direct link to the GL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return "unknown";
    constexpr unsigned kVersion = 0x1F02, kRenderer = 0x1F01;  // GL_VERSION, GL_RENDERER
    const auto* version = getString(kVersion);
    const auto* renderer = getString(kRenderer);
    // ES contexts name themselves ("OpenGL ES 3.2 Mesa ..."); desktop ones give a bare number.
    const std::string text = version ? reinterpret_cast<const char*>(version) : "?";
    // A version "4.5 Mesa" becomes "OpenGL 4.5 Mesa on ...", while text already starting with
    // "OpenGL" is kept; searching from position 0 with rfind tests the prefix only. If both
    // strings are null, the result is "OpenGL ? on ?".
    return (text.rfind("OpenGL", 0) == 0 ? text : "OpenGL " + text) + " on " +
           (renderer ? reinterpret_cast<const char*>(renderer) : "?");
}

}  // namespace engine
