/*
 * Keeps a tree of local position, rotation and scale, and derives world values from it. Local
 * values are the source of truth: world setters convert into the parent's space and store the
 * result locally. The world matrix and rotation are caches, marked stale down the subtree on a
 * change and rebuilt on demand. Code that changes a local value or the parent must therefore call
 * MarkWorldStale.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "Engine/Core/GameObject.h"

namespace engine {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Brings an angle into 0 up to 360: -90 becomes 270 and 725 becomes 5.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Values within rounding of a full turn read as 0, so a closed door reads yaw 0, not 359.99.
    if (wrapped > 359.9995f) wrapped = 0.0f;
    return wrapped;
}
}  // namespace

void Transform::DetachFromParent() {
    if (!parent_) return;
    // From the back: a parent going away takes its children last first.
    auto& siblings = parent_->children_;
    // The search runs on reverse iterators but erase needs a forward one; next(it).base() points
    // at the very element that was found.
    if (auto it = std::find(siblings.rbegin(), siblings.rend(), this); it != siblings.rend())
        siblings.erase(std::next(it).base());
    parent_ = nullptr;
    MarkWorldStale();
}

// World values depend on the whole chain above, so the mark is passed on to the children.
void Transform::MarkSubtreeStale() {
    worldStale_ = true;
    for (Transform* child : children_) child->MarkWorldStale();
}

// The product applies scale first, then rotation, then translation. Rotation is also composed on
// its own, so that scale cannot distort it.
void Transform::RefreshWorld() const {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    if (parent_) {
        world_ = parent_->LocalToWorldMatrix() * local;
        worldRotation_ = parent_->Rotation() * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    worldStale_ = false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose is read before detaching, because afterwards the same getters would answer
    // without the old parent.
    glm::vec3 worldPosition = Position();
    glm::quat worldRotation = Rotation();
    glm::vec3 worldScale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkWorldStale();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        // The local scale makes up for the new parent's: a world scale of 2 under a parent scaled
        // by 4 becomes 0.5.
        SetLocalScale(worldScale / parentScale);
    }
    owner_->OnParentChanged();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// The walk starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Goes down one name at a time and takes the first child that matches, without trying a later
// sibling of the same name if the rest fails. An empty path returns this transform, which scene
// path lookup relies on for roots.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->owner_->Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Quaternion products apply from the right: roll about Z, then pitch about X, then yaw about Y.
// ToEuler depends on this order.
glm::quat Transform::FromEuler(const glm::vec3& d) {
    glm::quat yaw = glm::angleAxis(d.y * kDegToRad, glm::vec3(0, 1, 0));
    glm::quat pitch = glm::angleAxis(d.x * kDegToRad, glm::vec3(1, 0, 0));
    glm::quat roll = glm::angleAxis(d.z * kDegToRad, glm::vec3(0, 0, 1));
    return yaw * pitch * roll;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of FromEuler: R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; element (row 1, col 2) = -sin(pitch).
    float sinPitch = -m[2][1];
    // Rounding can push the value just past 1, where asin would return NaN.
    sinPitch = std::clamp(sinPitch, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Past about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and cannot be
    // told apart. The other branch sets roll to 0 and puts the whole turn into yaw.
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    return {Wrap360(pitch * kRadToDeg), Wrap360(yaw * kRadToDeg), Wrap360(roll * kRadToDeg)};
}

glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = FromEuler(degrees);
    MarkWorldStale();
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

// Goes through the parent's matrix, so this transform's own cache need not be fresh.
glm::vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const glm::vec3& worldPosition) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

glm::quat Transform::Rotation() const {
    if (!parent_) return localRotation_;
    if (worldStale_) RefreshWorld();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    // Solves world = parent * local for the local rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * worldRotation : worldRotation);
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

// Multiplies the scales per axis and ignores rotations between the levels, so it is not exact when
// a rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // Self turns the delta by the rotation only, not the scale: with a yaw of 90, a delta of (0,
    // 0, 1) moves one unit along world +X.
    glm::vec3 worldDelta = space == Space::Self ? Rotation() * delta : delta;
    SetPosition(Position() + worldDelta);
}

// Multiplying on the right turns about the object's own axes, on the left about the world's. The
// axis may have any length except zero, as it is normalized.
void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    glm::quat turn = glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    glm::quat turn = FromEuler(eulerDegrees);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat turn = glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
    // Swings the offset from the point; the next line turns the object by the same amount, so it
    // keeps the same side towards the point.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 direction = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (glm::length(direction) < 1e-6f) return;
    glm::vec3 forward = glm::normalize(direction);
    glm::vec3 right = glm::cross(worldUp, forward);
    // When looking along worldUp the cross product vanishes, so X stands in as the right axis.
    // Looking straight up then gives an up axis of (0, 0, -1).
    if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    glm::vec3 up = glm::cross(forward, right);
    // The axes are the matrix columns, so local +Z points at the target.
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

}  // namespace engine
