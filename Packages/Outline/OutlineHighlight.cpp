#include "Packages/Outline/OutlineHighlight.h"

#include <optional>

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Renderer.h"

namespace outline {

void OutlineHighlight::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("outlineColor", outlineColor);
    visitor.Field("outlineWidth", outlineWidth);
}

void OutlineHighlight::Refresh() {
    // Inactive children too: a child switched on later must not appear without its outline.
    gameObject().GetComponentsInChildren(renderers_, true);
    for (engine::Renderer* renderer : renderers_) renderer->SetOutline(outlineColor, outlineWidth);
    appliedColor_ = outlineColor;
    appliedWidth_ = outlineWidth;
}

void OutlineHighlight::Clear() {
    gameObject().GetComponentsInChildren(renderers_, true);
    for (engine::Renderer* renderer : renderers_) renderer->SetOutline(std::nullopt, 0.0f);
    appliedWidth_ = -1.0f;
}

void OutlineHighlight::OnEnable() { Refresh(); }

void OutlineHighlight::Update() {
    if (outlineColor != appliedColor_ || outlineWidth != appliedWidth_) Refresh();
}

void OutlineHighlight::OnDisable() { Clear(); }

}  // namespace outline
