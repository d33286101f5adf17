/*
 * Checks a window with no display behind it: settings and swap counts can be read back, and
 * polling brings no events.
 */
#include "Engine/Platform/NullWindow.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NullWindow, ReportsItsSizeAndNoEvents) {
    NullWindow window({800, 600});
    EXPECT_EQ(window.DrawableSize(), (PixelSize{800, 600}));
    // Starts non-empty, so a PollEvents that cleared the list would show as size 0.
    std::vector<PlatformEvent> events{QuitEvent{}};
    window.PollEvents(events);
    EXPECT_EQ(events.size(), 1u) << "polling appends, and a null window has nothing to add";
    window.SwapBuffers();
    window.SwapBuffers();
    EXPECT_EQ(window.SwapCount(), 2);
    window.SetCursorLocked(true);
    window.SetCursorVisible(false);
    EXPECT_TRUE(window.CursorLocked());
    EXPECT_FALSE(window.CursorVisible());
}

}  // namespace
}  // namespace engine
