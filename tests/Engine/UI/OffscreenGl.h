#pragma once
// An offscreen SDL window with a GL context and a GL renderer for the device tests. Kept
// behind plain handles because the platform's and the input's touch-phase enums cannot yet
// share a translation unit. Creation fails on machines without a usable GL driver; tests
// then skip with the reason.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace engine::test {

class OffscreenGl {
public:
    // Opens (once per process) a width x height window; SDL_VIDEODRIVER defaults to offscreen.
    static OffscreenGl& Shared(int width, int height);
    ~OffscreenGl();

    bool Ready() const { return window_ != nullptr; }
    const std::string& Error() const { return error_; }
    void* WindowHandle() const;
    void* GlContext() const;
    std::uintptr_t TextureHandle(const Texture& texture);

private:
    OffscreenGl() = default;
    struct Parts;
    std::unique_ptr<Parts> parts_;
    void* window_ = nullptr;
    std::string error_;
};

}  // namespace engine::test
