#pragma once
// Conversions between screen points (pixels, origin bottom left, y up, as engine::Input) and
// UI rectangles. Canvases are screen-space overlays, so the camera argument is accepted for
// the game code's sake and not needed: pass the event's camera or null.

#include <glm/vec2.hpp>

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point in `rect`'s local space (relative to its pivot, canvas units). True when the
    // point could be mapped: always, for an overlay canvas with a non-degenerate scale.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                                   glm::vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                             const Camera* camera = nullptr);
};

}  // namespace engine
