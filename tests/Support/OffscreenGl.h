#pragma once
// An offscreen SDL window with its GL context current and a GL renderer on it, for the tests
// and benchmarks that draw. SDL_VIDEODRIVER defaults to "offscreen" (a value already set is
// kept). On a machine without a usable GL driver there is no renderer and `error` says why;
// callers then skip.

#include <memory>
#include <string>

#include "Engine/Platform/SdlWindow.h"
#include "Engine/Render/GlRenderBackend.h"

namespace grell::testing {

struct OffscreenGl {
    // The window as `window` asks (vsync is always off: nothing here may wait for a display).
    static OffscreenGl Open(engine::WindowSettings window, const engine::GlRenderBackendSettings& renderer = {});

    // One window per process, opened by the first call as `window` asks; later calls return
    // that one whatever they ask (a test binary draws at one size).
    static OffscreenGl& Shared(const engine::WindowSettings& window);

    bool Ready() const { return renderer != nullptr; }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::GlRenderBackend> renderer;
    std::string error;  // why there is no renderer, when there is none
};

}  // namespace grell::testing
