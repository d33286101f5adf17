#pragma once
// Runs the physics world in the engine's fixed step, after the components' FixedUpdate:
// it pushes the transforms of static and kinematic colliders (and any body moved from code,
// and every object's world scale and layer) into the world, steps it, and pulls the poses of
// dynamic bodies back into their transforms. Colliders attach themselves while enabled.
// One is current at a time (the last constructed of those alive), for the Physics facade and
// the components.
// Not owned by the engine: add it with Engine::AddSubsystem; destroy the engine's scene (or
// the engine) before it.

#include <cstdint>
#include <vector>

#include "Engine/Core/Engine.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

class Collider;

class PhysicsSubsystem final : public EngineSubsystem {
public:
    explicit PhysicsSubsystem(glm::vec3 gravity = PhysicsWorld::DefaultGravity);
    ~PhysicsSubsystem() override;
    PhysicsSubsystem(const PhysicsSubsystem&) = delete;
    PhysicsSubsystem& operator=(const PhysicsSubsystem&) = delete;

    static PhysicsSubsystem* Current();

    PhysicsWorld& World() { return world_; }
    const PhysicsWorld& World() const { return world_; }

    void FixedStep(float fixedDeltaTime) override;
    // Brings every body to its transform now (what happens before each step).
    void SyncTransforms();

    // Collider bookkeeping (the components call these).
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Rebuild(Collider& collider);
    void PushTransform(Collider& collider);

    // The collider behind a body's user value, or null when it is not in this world.
    Collider* ColliderOf(std::uint64_t userValue) const;
    std::size_t ColliderCount() const { return colliders_.size(); }

    // The world's hits of the last overlap query, before they are mapped to colliders: kept
    // (with room from the start), as queries run every frame.
    std::vector<OverlapHit>& QueryHits() { return queryHits_; }

private:
    void CreateBody(Collider& collider);
    void Sync(Collider& collider);

    PhysicsWorld world_;
    std::vector<Collider*> colliders_;
    std::vector<OverlapHit> queryHits_;
};

}  // namespace engine
