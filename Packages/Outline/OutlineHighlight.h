#pragma once
// A highlight outline around a scene object: while this component is enabled (and its
// object active), every Renderer on its object and its children draws an outline of
// `outlineColor`, `outlineWidth` pixels wide; disabling it takes the outline away again.
// Field changes made while enabled show from the next frame.

#include <vector>

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"

namespace engine {
class Renderer;
}

namespace outline {

class OutlineHighlight : public engine::Component {
public:
    glm::vec4 outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float outlineWidth = 2.0f;  // pixels

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Applies the current colour and width to the renderers now (also to ones added since).
    void Refresh();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Clear();

    // The renderers found by the last Refresh or Clear: kept, so that switching the outline
    // off (when a voice is answered) finds them again without allocating.
    std::vector<engine::Renderer*> renderers_;
    glm::vec4 appliedColor_{0.0f};
    float appliedWidth_ = -1.0f;
};

// Registers "OutlineHighlight"; safe to call more than once.
void RegisterOutlineTypes();

}  // namespace outline
