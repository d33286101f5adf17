#pragma once
// Base of the drawn UI elements (Image, Text): a colour with alpha, whether pointer events
// may hit it, and how it turns into draw commands. Drawn by the canvas above it, in hierarchy
// order (later siblings and children on top).

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/UIDrawList.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The state colour of a Button on this object, multiplied into Color() when drawn, so
    // game code reading Color() sees what it set.
    glm::vec4 Tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }
    glm::vec4 DrawnColor() const { return color_ * tint_; }

    RectTransform* rectTransform() const;

    // Appends this graphic's command for `screenRect` (pixels, origin top left, y down);
    // `pixelScale` is canvas units to pixels.
    virtual UIDrawCommand& Emit(UIDrawList& list, const engine::Rect& screenRect, float pixelScale) const = 0;

protected:
    glm::vec4 color_{1.0f};
    bool raycastTarget_ = true;
    glm::vec4 tint_{1.0f};
};

}  // namespace engine
