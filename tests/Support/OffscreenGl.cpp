/*
 * Opens the window and then, only if that succeeded, the renderer, with both creation steps
 * reporting into the same error text.
 */
#include "tests/Support/OffscreenGl.h"

#include <cstdlib>

namespace grell::testing {

OffscreenGl OffscreenGl::Open(engine::WindowSettings window, const engine::GlRenderBackendSettings& renderer) {
    OffscreenGl gl;
    // Set before the window is created, since SDL reads it when starting video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window.vsync = false;
    gl.window = engine::SdlWindow::Create(window, gl.error);
    if (gl.window) gl.renderer = engine::GlRenderBackend::Create(gl.error, renderer);
    return gl;
}

OffscreenGl& OffscreenGl::Shared(const engine::WindowSettings& window) {
    static OffscreenGl gl = Open(window);
    return gl;
}

}  // namespace grell::testing
