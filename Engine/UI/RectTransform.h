#pragma once
// The rectangle of a UI object inside its parent's rectangle, in canvas units (pixels divided
// by the canvas scale), y up. Anchors (0..1 of the parent rect) give a reference box; the
// pivot (0..1 of this rect) is placed at the anchors' reference point plus anchoredPosition;
// the size is the anchor box's size plus sizeDelta. It drives the object's Transform: the
// local position is the pivot relative to the parent's pivot, so Transform::TransformPoint
// maps local UI points to screen pixels (origin bottom left) under an overlay canvas.
// Moving the Transform directly is taken over into anchoredPosition at the next layout.

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/UI/Rect.h"

namespace engine {

class RectTransform final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 v);
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 v);
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 v);
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 v);
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 v);

    // The local rectangle relative to the pivot: x, y = -pivot * size.
    engine::Rect Rect() const;
    glm::vec2 Size() const;

    glm::vec3 LocalPosition() const;
    // Moves the pivot to a point in the parent's local space (anchoredPosition follows).
    void SetLocalPosition(const glm::vec3& local);
    // World position; under an overlay canvas world space is screen pixels, origin bottom left.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);

    // World corners: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The screen-aligned bounding box of the world corners (pixels, origin bottom left).
    engine::Rect WorldBounds() const;

    // Recomputes the local position from the anchors and tells the object's
    // IRectTransformListener components when the size changed since the last layout.
    void ApplyLayout();

protected:
    void Awake() override;

private:
    friend class Canvas;  // lays out root canvases, safe areas and aspect fitters
    const RectTransform* ParentRect() const;
    // The parent's rectangle less parentInset_ (relative to the parent's pivot).
    engine::Rect ParentReferenceRect(const RectTransform* parent) const;
    glm::vec2 AnchorReference(const RectTransform* parent) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};

    bool drivenByCanvas_ = false;  // a root canvas places itself
    // Cut off the parent's rectangle before anchoring (left, bottom, right, top; parent units):
    // what a SafeArea on this object keeps clear.
    glm::vec4 parentInset_{0.0f};
    bool laidOut_ = false;
    glm::vec2 lastSize_{0.0f};
    bool written_ = false;
    glm::vec2 lastWritten_{0.0f};
};

}  // namespace engine
