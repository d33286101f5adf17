#pragma once
// The offscreen 1280x720 window and GL renderer the frame-rate benchmarks draw into, made once
// per process. A 512-texel shadow map: the rooms are small, and filling the map is a large
// share of a frame on llvmpipe.

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Platform/SdlWindow.h"
#include "Engine/Render/GlRenderBackend.h"

namespace grell::bench {

struct OffscreenGl {
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::GlRenderBackend> renderer;
    std::string error;  // why there is no renderer, when there is none
};

inline OffscreenGl OpenOffscreenGl() {
    OffscreenGl context;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.vsync = false;
    context.window = engine::SdlWindow::Create(settings, context.error);
    if (context.window)
        context.renderer = engine::GlRenderBackend::Create(context.error, engine::GlRenderBackendSettings{512});
    return context;
}

}  // namespace grell::bench
