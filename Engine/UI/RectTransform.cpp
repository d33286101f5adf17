/*
 * Turns anchors, pivot, anchored position and size delta into a local position on the Transform
 * and a size computed on demand. The layout setters store their value and run ApplyLayout, which
 * first takes over any direct move of the Transform, then writes the new position and tells
 * listeners if the size changed. The last written position is remembered so that such moves can be
 * recognised. An element driven by a canvas ignores its parent rectangle and leaves the
 * Transform's position alone in ApplyLayout.
 */
#include "Engine/UI/RectTransform.h"

#include <algorithm>

#include <glm/mat4x4.hpp>

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/IRectTransformListener.h"

namespace engine {

// Visiting runs no layout itself; Awake or a later setter applies the values.
void RectTransform::VisitFields(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin_);
    v.Field("anchorMax", anchorMax_);
    v.Field("pivot", pivot_);
    v.Field("anchoredPosition", anchoredPosition_);
    v.Field("sizeDelta", sizeDelta_);
}

void RectTransform::Awake() { ApplyLayout(); }

void RectTransform::SetAnchorMin(glm::vec2 v) {
    anchorMin_ = v;
    ApplyLayout();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    anchorMax_ = v;
    ApplyLayout();
}
void RectTransform::SetPivot(glm::vec2 v) {
    pivot_ = v;
    ApplyLayout();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    if (written_) {
        // Keep a pending direct move of the Transform from being taken over on top of this.
        const glm::vec2 local(transform().LocalPosition());
        // With written_ cleared, ApplyLayout skips the takeover and v stands exactly. Otherwise a
        // pending move of 5 would turn a requested 10 into 15.
        if (local != lastWritten_) written_ = false;
    }
    anchoredPosition_ = v;
    ApplyLayout();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    sizeDelta_ = v;
    ApplyLayout();
}

// Null at the root and also when the direct parent has no RectTransform; ancestors further up are
// not searched.
const RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

engine::Rect RectTransform::ParentReferenceRect(const RectTransform* parent) const {
    engine::Rect p = parent->Rect();
    const float left = parentInset_.x, bottom = parentInset_.y, right = parentInset_.z, top = parentInset_.w;
    // An inset larger than the rectangle leaves an empty one at its clamped edge, never a negative size.
    const float width = std::max(0.0f, p.width - left - right);
    // For example, a height of 100 with a bottom inset of 120 gives height 0, placed 100 above the
    // parent's lower edge.
    const float height = std::max(0.0f, p.height - bottom - top);
    return {p.x + std::min(left, p.width), p.y + std::min(bottom, p.height), width, height};
}

// Anchors that coincide make the size equal sizeDelta. Anchors 0 and 1 in a parent 200 wide with a
// sizeDelta of -20 give 180.
glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = drivenByCanvas_ ? nullptr : ParentRect();
    const glm::vec2 parentSize = parent ? ParentReferenceRect(parent).size() : glm::vec2(0.0f);
    return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
}

// The pivot is the local origin: width 100 with pivot 0.25 runs from -25 to 75.
engine::Rect RectTransform::Rect() const {
    const glm::vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's local space that anchoredPosition is measured from: the pivot's share
// of the way between the anchors. With a parent spanning -100 to 100, anchors 0 and 1 and pivot
// 0.5, it is 0.
glm::vec2 RectTransform::AnchorReference(const RectTransform* parent) const {
    if (!parent) return glm::vec2(0.0f);
    const engine::Rect p = ParentReferenceRect(parent);
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return p.min() + anchor * p.size();
}

glm::vec3 RectTransform::LocalPosition() const { return transform().LocalPosition(); }

// Solves for the anchored position that gives this local one. Recording the write before
// ApplyLayout keeps the move from being counted twice.
void RectTransform::SetLocalPosition(const glm::vec3& local) {
    anchoredPosition_ = glm::vec2(local) - AnchorReference(drivenByCanvas_ ? nullptr : ParentRect());
    transform().SetLocalPosition(local);
    written_ = true;
    lastWritten_ = glm::vec2(local);
    ApplyLayout();
}

glm::vec3 RectTransform::Position() const { return transform().Position(); }

void RectTransform::SetPosition(const glm::vec3& world) {
    Transform* parent = transform().Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

// Order is bottom left, top left, top right, bottom right in local space.
std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const engine::Rect r = Rect();
    // One matrix for the four corners: walking the parent chain per point was the frame's
    // largest cost with many elements.
    const glm::mat4 toWorld = transform().LocalToWorldMatrix();
    auto at = [&toWorld](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.y)};
}

// The axis-aligned box around the corners, so a rotated element gets a box larger than itself.
engine::Rect RectTransform::WorldBounds() const {
    const auto corners = WorldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::ApplyLayout() {
    if (!drivenByCanvas_) {
        const RectTransform* parent = ParentRect();
        const glm::vec3 current = transform().LocalPosition();
        // Whoever moved the Transform since our last write wins, as game code expects when it
        // sets a UI object's position directly.
        if (written_ && glm::vec2(current) != lastWritten_) anchoredPosition_ += glm::vec2(current) - lastWritten_;
        const glm::vec2 local = AnchorReference(parent) + anchoredPosition_;
        // Layout decides only x and y; z stays as it was set.
        transform().SetLocalPosition({local.x, local.y, current.z});
        written_ = true;
        lastWritten_ = local;
    }
    const glm::vec2 size = Size();
    // The first layout only records the size, so listeners hear of later changes, not of the
    // initial size.
    const bool changed = laidOut_ && size != lastSize_;
    laidOut_ = true;
    lastSize_ = size;
    if (!changed) return;
    for (const auto& component : gameObject().Components())
        if (auto* listener = dynamic_cast<IRectTransformListener*>(component.get()); listener && component->IsAlive())
            listener->OnRectTransformDimensionsChange();
}

}  // namespace engine
