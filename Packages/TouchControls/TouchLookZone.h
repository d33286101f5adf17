#pragma once
// The mobile look zone: a finger that lands on the right half of the screen steers the view
// by dragging. A finger first seen elsewhere is never followed, so a thumb that slides over
// from the movement stick on the left does not turn the camera. Fingers are judged where
// they are first seen, so Update must see every frame; after a gap, Resync forgets the
// fingers already down (where they landed is unknown) and only later ones are followed.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Input/Input.h"

namespace touchcontrols {

class TouchLookZone {
public:
    // Reads one frame of touches; `screenWidth` in pixels splits the screen in half.
    void Update(const std::vector<engine::Touch>& touches, int screenWidth);
    // This frame's drag of the followed finger, in pixels (y up); zero when none is followed.
    glm::vec2 Delta() const { return delta_; }
    // Starts over after frames were missed: the fingers down now are never followed.
    void Resync(const std::vector<engine::Touch>& touches);
    bool Following() const { return finger_.has_value(); }
    void Reset();

private:
    std::optional<std::int64_t> finger_;
    std::vector<std::int64_t> known_;  // fingers seen in the last update
    glm::vec2 delta_{0.0f};
};

}  // namespace touchcontrols
