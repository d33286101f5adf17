#pragma once
// Named virtual axes for the game: "Horizontal", "Vertical", "Mouse X" and "Mouse Y".
// On desktop they are the engine's keyboard and mouse axes. On a mobile device
// (engine::Application::IsMobilePlatform()) "Mouse X" / "Mouse Y" come from the look zone, a
// drag on the right half of the screen, measured in the screen's width (LookUnitsPerPixel); the
// movement axes still read the keys (a tablet with a keyboard), the on-screen stick feeds the
// player directly. The look zone judges a finger where it is first seen, so its reader reads
// every frame (the camera does); fingers already down when reading starts are ignored. While
// the game is paused (time scale 0) the look axes read 0 on every device.
// Unknown names read 0. Main thread only.

#include <string_view>

namespace touchcontrols {

class InputFacade {
public:
    // Smoothed where the engine smooths (keys); the look axes are never smoothed.
    static float GetAxis(std::string_view name);
    // -1, 0 or 1 for the movement keys; the raw drag for the look axes.
    static float GetAxisRaw(std::string_view name);

    // Look units of a drag across the screen's whole width on mobile. With the level's look
    // sensitivity of 0.1 degree a unit, a swipe across half the width turns 90 degrees, on a
    // phone as on a tablet, whatever their pixel counts.
    static constexpr float kLookUnitsPerScreenWidth = 1800.0f;
    // Look units of one pixel of drag on the current screen.
    static float LookUnitsPerPixel();
};

}  // namespace touchcontrols
