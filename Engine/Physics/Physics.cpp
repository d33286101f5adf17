/*
 * Forwards static calls to the world of the current subsystem, which is looked up afresh on each
 * call, so nothing is kept here between calls. The world answers queries with user values, not
 * colliders; the ray cast and the overlap queries pass these through ColliderOf to get the
 * collider back. When no subsystem is alive, the setters drop their argument instead of saving it
 * for a later one.
 */
#include "Engine/Physics/Physics.h"

#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSubsystem.h"

namespace engine {
namespace {
constexpr float kFarthestRay = 100000.0f;

bool WithTriggers(QueryTriggerInteraction triggers) { return triggers == QueryTriggerInteraction::Collide; }
}  // namespace

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsSubsystem* physics = PhysicsSubsystem::Current();
    if (!physics) return false;
    // The world's ray cast throws on a distance that is not finite, so the default of positive
    // infinity has to be replaced first. NaN and negative infinity still reach that check.
    if (std::isinf(maxDistance) && maxDistance > 0) maxDistance = kFarthestRay;
    auto found = physics->World().Raycast(origin, direction, maxDistance, layerMask, WithTriggers(triggers));
    if (!found) return false;
    Collider* collider = physics->ColliderOf(found->userValue);
    // A body that no attached collider claims counts as a miss. `hit` is written only after this
    // point, so a failed cast leaves the caller's previous contents in place.
    if (!collider) return false;
    hit = RaycastHit{collider, found->point, found->normal, found->distance};
    return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::CheckSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                          QueryTriggerInteraction triggers) {
    PhysicsSubsystem* physics = PhysicsSubsystem::Current();
    return physics && physics->World().CheckSphere(center, radius, layerMask, WithTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    OverlapSphereNonAlloc(center, radius, colliders, layerMask, triggers);
    return colliders;
}

std::size_t Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Clearing comes before the subsystem check, so the caller never sees colliders of an earlier
    // query, even when there is no world to ask.
    results.clear();
    PhysicsSubsystem* physics = PhysicsSubsystem::Current();
    if (!physics) return 0;
    // This buffer belongs to the subsystem and the next overlap query overwrites it, so the hits
    // are turned into colliders before returning.
    std::vector<OverlapHit>& hits = physics->QueryHits();
    physics->World().OverlapSphere(center, radius, layerMask, WithTriggers(triggers), hits);
    for (const OverlapHit& hit : hits)
        if (Collider* collider = physics->ColliderOf(hit.userValue)) results.push_back(collider);
    return results.size();
}

// The order of the two layers does not matter, as the matrix is symmetric. The world files the
// bodies on both layers again when the setting changes, so pairs that already overlap follow it
// too.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsSubsystem* physics = PhysicsSubsystem::Current())
        physics->World().SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsSubsystem* physics = PhysicsSubsystem::Current();
    return physics && !physics->World().Collisions().Collides(layerA, layerB);
}

glm::vec3 Physics::Gravity() {
    PhysicsSubsystem* physics = PhysicsSubsystem::Current();
    // A gravity set while no subsystem is alive is not remembered, so the default is reported
    // here.
    return physics ? physics->World().Gravity() : PhysicsWorld::DefaultGravity;
}

void Physics::SetGravity(const glm::vec3& gravity) {
    if (PhysicsSubsystem* physics = PhysicsSubsystem::Current()) physics->World().SetGravity(gravity);
}

void Physics::SyncTransforms() {
    if (PhysicsSubsystem* physics = PhysicsSubsystem::Current()) physics->SyncTransforms();
}

}  // namespace engine
