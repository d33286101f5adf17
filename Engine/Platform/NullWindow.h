#pragma once
// A window without a display, for --headless runs and tests: a fixed drawable size, no events,
// and cursor and screen settings that are remembered but act on nothing.

#include "Engine/Platform/Window.h"

namespace engine {

class NullWindow final : public Window {
public:
    explicit NullWindow(PixelSize size = {1280, 720}) : size_(size) {}

    PixelSize DrawableSize() const override { return size_; }
    float DisplayDpi() const override { return 0.0f; }
    void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
    bool IsFullscreen() const override { return fullscreen_; }
    bool SetVSync(bool enabled) override {
        vsync_ = enabled;
        return true;
    }
    bool VSync() const override { return vsync_; }
    void SwapBuffers() override { ++swapCount_; }
    void PollEvents(std::vector<PlatformEvent>&) override {}
    void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
    bool CursorVisible() const override { return cursorVisible_; }
    void SetCursorLocked(bool locked) override { cursorLocked_ = locked; }
    bool CursorLocked() const override { return cursorLocked_; }

    int SwapCount() const { return swapCount_; }

private:
    PixelSize size_;
    bool fullscreen_ = false;
    bool vsync_ = true;
    bool cursorVisible_ = true;
    bool cursorLocked_ = false;
    int swapCount_ = 0;
};

}  // namespace engine
