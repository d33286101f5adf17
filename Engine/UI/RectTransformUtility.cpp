#include "Engine/UI/RectTransformUtility.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                              const Camera* /*camera*/, glm::vec2& local) {
    const glm::mat4 toWorld = rect.transform().LocalToWorldMatrix();
    // A zero scale somewhere up the chain flattens the rectangle: no local point maps to it.
    const float area = toWorld[0][0] * toWorld[1][1] - toWorld[0][1] * toWorld[1][0];
    if (!std::isfinite(area) || std::abs(area) < 1e-12f) return false;
    local = glm::vec2(rect.transform().InverseTransformPoint({screen.x, screen.y, 0.0f}));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                                        const Camera* camera) {
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    const Rect r = rect.Rect();
    // Inclusive on all edges: a press exactly on the border of a button counts as on it.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace engine
