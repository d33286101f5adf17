/*
 * Keeps one world body per attached collider and carries poses both ways around each step. Attach,
 * Detach and Rebuild maintain `colliders_`, where each entry has a valid body; the loops over it
 * rely on that, because most world calls throw on a stale id. The synced values on a collider
 * record what the world last received or gave back, and a difference from the transform means that
 * code moved the object. FixedStep pushes such differences, steps the world, then writes dynamic
 * poses back and records them.
 */
#include "Engine/Physics/PhysicsSubsystem.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {
namespace {
// The live subsystems, oldest first; they may be destroyed in any order.
std::vector<PhysicsSubsystem*>& Alive() {
    // The list is created on first use, so it exists for a subsystem built during static
    // initialisation. If A and then B are constructed and B is destroyed, A becomes current again.
    static std::vector<PhysicsSubsystem*> alive;
    return alive;
}

// The address serves only as a key. ColliderOf compares it with the listed colliders and never
// turns it back into a pointer, so a value left from a detached collider yields null.
std::uint64_t UserValueOf(const Collider& collider) { return reinterpret_cast<std::uintptr_t>(&collider); }
}  // namespace

PhysicsSubsystem::PhysicsSubsystem(glm::vec3 gravity) : world_(gravity) {
    Alive().push_back(this);
    queryHits_.reserve(32);  // a query seldom finds more
}

PhysicsSubsystem::~PhysicsSubsystem() {
    // The colliders can outlive this world, so their body ids are reset before it goes.
    for (Collider* collider : colliders_) collider->body_ = {};
    std::erase(Alive(), this);
}

PhysicsSubsystem* PhysicsSubsystem::Current() { return Alive().empty() ? nullptr : Alive().back(); }

void PhysicsSubsystem::Attach(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
    CreateBody(collider);
    // A collider whose shape is missing or rejected stays off the list, so a later Attach tries
    // again.
    if (world_.IsValid(collider.body_)) colliders_.push_back(&collider);
}

void PhysicsSubsystem::Detach(Collider& collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    world_.RemoveBody(collider.body_);
    collider.body_ = {};
}

void PhysicsSubsystem::Rebuild(Collider& collider) {
    const bool had = world_.IsValid(collider.body_);
    // Detach destroys the body, so its velocity has to be read first. `dynamic_` describes the old
    // body here, but the new one after Attach; only a dynamic body followed by another dynamic
    // body keeps its linear velocity. Angular velocity is not carried over.
    const glm::vec3 velocity = had && collider.dynamic_ ? world_.LinearVelocity(collider.body_) : glm::vec3(0.0f);
    Detach(collider);
    if (!collider.IsActiveAndEnabled()) return;
    Attach(collider);
    if (had && collider.dynamic_ && world_.IsValid(collider.body_)) world_.SetLinearVelocity(collider.body_, velocity);
}

void PhysicsSubsystem::CreateBody(Collider& collider) {
    std::optional<ShapeDesc> shape = collider.Shape();
    if (!shape) return;
    Transform& transform = collider.transform();
    BodyDesc desc;
    desc.shape = std::move(*shape);
    desc.center = collider.Center();
    desc.position = transform.Position();
    if (collider.FollowsScaleAndRotation()) {
        desc.rotation = transform.Rotation();
        desc.scale = transform.LossyScale();
    }
    desc.isTrigger = collider.IsTrigger();
    desc.layer = collider.gameObject().Layer();
    desc.userValue = UserValueOf(collider);

    // Cleared on every build, as a true left from an earlier body would make FixedStep overwrite
    // the transform of a static or kinematic one.
    collider.dynamic_ = false;
    const bool staticShape =
        std::holds_alternative<MeshShape>(desc.shape) || std::holds_alternative<HeightFieldShape>(desc.shape);
    // Only the collider that GetComponent returns on the Rigidbody's own object becomes the
    // simulated body. Its siblings and those on child objects get kinematic bodies, since separate
    // dynamic ones would drift apart.
    Rigidbody* body = collider.AttachedRigidbody();
    if (body && body->Simulates()) {
        if (staticShape) {
            Log::Warning("\"" + collider.gameObject().Path() +
                         "\": mesh and terrain colliders cannot move; "
                         "it stays static under its Rigidbody.");
        } else if (&body->gameObject() == &collider.gameObject() && body->GetComponent<Collider>() == &collider) {
            desc.isKinematic = body->IsKinematic();
            // AddBody treats a mass of 0 as static and throws on a negative one, so a dynamic body
            // gets at least 0.0001: a Mass of 0 or -5 becomes 0.0001, while 2 stays 2.
            desc.mass = desc.isKinematic ? 0.0f : std::max(body->Mass(), 1e-4f);
            desc.freezeRotation = body->FreezeRotation();
            desc.drag = body->Drag();
            collider.dynamic_ = !desc.isKinematic;
        } else {
            desc.isKinematic = true;  // a part of a moving body follows its transform
        }
    }
    // AddBody throws on a bad layer or an unusable shape. Catching it here costs one collider its
    // body instead of stopping the caller.
    try {
        collider.body_ = world_.AddBody(desc);
    } catch (const std::exception& error) {
        Log::Warning("\"" + collider.gameObject().Path() + "\": its collider cannot be built: " + error.what());
        collider.body_ = {};
        return;
    }
    // Recording the pose the body was built with keeps the first sync from pushing it again.
    collider.syncedPosition_ = desc.position;
    collider.syncedRotation_ = desc.rotation;
    collider.syncedScale_ = desc.scale;
    collider.syncedLayer_ = desc.layer;
}

void PhysicsSubsystem::PushTransform(Collider& collider) {
    if (!world_.IsValid(collider.body_)) return;
    const Transform& transform = collider.transform();
    const glm::vec3 position = transform.Position();
    // Exact comparison is enough, because the synced value is a copy of an earlier read. Pushing
    // without a change would put a dynamic body back at its transform's pose before every step.
    if (position != collider.syncedPosition_) {
        world_.SetPosition(collider.body_, position);
        collider.syncedPosition_ = position;
    }
    if (!collider.FollowsScaleAndRotation()) return;
    const glm::quat rotation = transform.Rotation();
    if (rotation != collider.syncedRotation_) {
        world_.SetRotation(collider.body_, rotation);
        collider.syncedRotation_ = rotation;
    }
}

void PhysicsSubsystem::Sync(Collider& collider) {
    PushTransform(collider);
    if (collider.FollowsScaleAndRotation()) {
        const glm::vec3 scale = collider.transform().LossyScale();
        if (scale != collider.syncedScale_) {
            world_.SetScale(collider.body_, scale);
            collider.syncedScale_ = scale;
        }
    }
    const int layer = collider.gameObject().Layer();
    if (layer != collider.syncedLayer_) {
        world_.SetLayer(collider.body_, layer);
        collider.syncedLayer_ = layer;
    }
}

void PhysicsSubsystem::SyncTransforms() {
    for (Collider* collider : colliders_) Sync(*collider);
}

void PhysicsSubsystem::FixedStep(float fixedDeltaTime) {
    SyncTransforms();
    const glm::vec3 gravity = world_.Gravity();
    // The world applies gravity to all dynamic bodies, so those without it get an equal and
    // opposite force. With gravity (0, -10, 0) and mass 2, the pull is -20 and AddForce adds +20,
    // as Acceleration multiplies by mass. Bullet clears forces after a step, so this is repeated
    // each time.
    for (Collider* collider : colliders_)
        if (collider->dynamic_)
            if (Rigidbody* body = collider->AttachedRigidbody(); body && !body->UseGravity())
                world_.AddForce(collider->body_, -gravity, ForceMode::Acceleration);

    world_.Step(fixedDeltaTime);

    for (Collider* collider : colliders_) {
        if (!collider->dynamic_) continue;
        Transform& transform = collider->transform();
        transform.SetPosition(world_.Position(collider->body_));
        transform.SetRotation(world_.Rotation(collider->body_));
        // Remember what the transform reads back, so only moves made by code count as teleports.
        collider->syncedPosition_ = transform.Position();
        collider->syncedRotation_ = transform.Rotation();
    }
}

Collider* PhysicsSubsystem::ColliderOf(std::uint64_t userValue) const {
    for (Collider* collider : colliders_)
        if (UserValueOf(*collider) == userValue) return collider;
    return nullptr;
}

}  // namespace engine
