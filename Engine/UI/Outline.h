#pragma once
// The UI outline effect: while enabled, the graphic on the same object is drawn four more
// times under itself in effectColor, shifted by +-effectDistance (canvas units), which reads
// as a border. The alpha of effectColor is multiplied by the graphic's alpha.
// Registered as "Outline"; fields effectColor, effectDistance.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"

namespace engine {

class Outline final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    glm::vec4 EffectColor() const { return effectColor_; }
    void SetEffectColor(const glm::vec4& c) { effectColor_ = c; }
    glm::vec2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(glm::vec2 d) { effectDistance_ = d; }

private:
    glm::vec4 effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance_{1.0f, -1.0f};
};

}  // namespace engine
