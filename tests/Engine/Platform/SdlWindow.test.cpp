/*
 * Opens a real SDL window, offscreen by default, and checks its size, context and cursor state, or
 * skips where none can be made.
 */
#include "Engine/Platform/SdlWindow.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SdlWindow, OffscreenWindowHasAGlContextOfTheRequestedSize) {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    WindowSettings settings;
    settings.vsync = false;
    auto window = SdlWindow::Create(settings, error);
    if (!window) GTEST_SKIP() << "no offscreen window: " << error;
    // No size was set above, so this is the default in WindowSettings.
    EXPECT_EQ(window->DrawableSize(), (PixelSize{1280, 720}));
    EXPECT_NE(window->GraphicsDescription().find("OpenGL"), std::string::npos);
    EXPECT_FALSE(window->VSync());
    window->SetCursorLocked(true);
    EXPECT_TRUE(window->CursorLocked());
    window->SetCursorLocked(false);
    window->SetCursorVisible(false);
    EXPECT_FALSE(window->CursorVisible());
    std::vector<PlatformEvent> events;
    window->PollEvents(events);
    // Other start-up events are allowed.
    for (const auto& e : events) EXPECT_FALSE(std::holds_alternative<QuitEvent>(e));
    window->SwapBuffers();
}

}  // namespace
}  // namespace engine
