#pragma once
// Named virtual axes for the game: "Horizontal", "Vertical", "Mouse X" and "Mouse Y".
// On desktop they are the engine's keyboard and mouse axes. On a mobile device
// (engine::Application::IsMobilePlatform()) "Mouse X" / "Mouse Y" come from the look zone, a
// drag on the right half of the screen, scaled like the mouse axes (pixels x 0.1); the
// movement axes still read the keys (a tablet with a keyboard), the on-screen stick feeds the
// player directly. The look zone judges a finger where it is first seen, so its reader reads
// every frame (the camera does); fingers already down when reading starts are ignored.
// Unknown names read 0. Main thread only.

#include <string_view>

namespace touchcontrols {

class InputFacade {
public:
    // Smoothed where the engine smooths (keys); the look axes are never smoothed.
    static float GetAxis(std::string_view name);
    // -1, 0 or 1 for the movement keys; the raw drag for the look axes.
    static float GetAxisRaw(std::string_view name);

    // Pixels of drag per axis unit on mobile (10, so one unit is ten pixels, as for the mouse).
    static constexpr float kPixelsPerLookUnit = 10.0f;
};

}  // namespace touchcontrols
