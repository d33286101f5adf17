#include "Engine/Physics/PhysicsWorld.h"

// Sections: world and step | layers | bodies | transforms | velocity and forces | queries

#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/Internal/BodyRecord.h"
#include "Engine/Physics/Internal/BulletShape.h"
#include "Engine/Physics/Internal/Convert.h"
#include "Engine/Physics/Internal/QueryCallbacks.h"

namespace engine {

using bullet::BodyRecord;
using bullet::ToBullet;
using bullet::ToGlm;

namespace {

struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<BodyRecord> record;
};

void CheckLayer(int layer) {
    if (!IsValidLayer(layer))
        throw ArgumentOutOfRangeException("Layer " + std::to_string(layer) + " is outside 0..31.");
}

// Bullet's damping d scales velocity by (1 - d)^dt; this picks d so a step scales it by
// 1 / (1 + drag * dt) instead.
btScalar DampingFor(float drag, float dt) {
    if (drag <= 0.0f) return 0;
    return btScalar(1) - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

// Bullet's default pools hold 4,096 contact manifolds and as many collision algorithms (4.4 MB,
// every page written at start). A level has a few hundred touching pairs at most; past the
// pool Bullet takes a new pair's memory from the heap instead, so nothing is lost.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// ---- world and step ------------------------------------------------------------------------

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    CollisionMatrix collisions;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t bodyCount = 0;

    // One sphere object reused by every overlap query, so queries do not allocate.
    btSphereShape queryShape{1.0f};
    btCollisionObject queryObject;

    Impl() { queryObject.setCollisionShape(&queryShape); }

    ~Impl() {
        // Bodies must leave the world before it is destroyed.
        for (Slot& slot : slots)
            if (slot.record) world.removeRigidBody(slot.record->body.get());
    }

    BodyRecord* Find(BodyId id) const {
        if (id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.record.get() : nullptr;
    }

    BodyRecord& Get(BodyId id) const {
        BodyRecord* record = Find(id);
        if (record == nullptr) throw InvalidOperationException("The physics body no longer exists.");
        return *record;
    }

    // (Re-)enters a body into the world with its layer's group and mask. Bullet pairs two bodies
    // only when each one's group is in the other's mask; the matrix is symmetric, so both agree.
    void File(BodyRecord& record) {
        const int group = static_cast<int>(LayerBit(record.layer));
        const int mask = static_cast<int>(collisions.MaskOf(record.layer));
        world.addRigidBody(record.body.get(), group, mask);
    }

    // Removing drops the body's broadphase pairs, which filtering checked only when they formed.
    void Refile(BodyRecord& record) {
        world.removeRigidBody(record.body.get());
        File(record);
    }

    void PlaceShape(BodyRecord& record, glm::vec3 position, glm::quat rotation) {
        btTransform transform(ToBullet(rotation), ToBullet(position + rotation * record.ShapeOffset()));
        btRigidBody& body = *record.body;
        body.setWorldTransform(transform);
        // A kinematic body keeps its previous place so Bullet derives its velocity from the move
        // and it pushes what it meets; everything else teleports.
        if (!body.isKinematicObject()) body.setInterpolationWorldTransform(transform);
        // Queries see the move before the next step; a body not yet filed has no bounds to move.
        if (body.getBroadphaseHandle() != nullptr) world.updateSingleAabb(&body);
    }

    glm::quat RotationOf(const BodyRecord& record) const {
        return ToGlm(record.body->getWorldTransform().getRotation());
    }

    glm::vec3 PositionOf(const BodyRecord& record) const {
        const btTransform& transform = record.body->getWorldTransform();
        return ToGlm(transform.getOrigin()) - RotationOf(record) * record.ShapeOffset();
    }
};

PhysicsWorld::PhysicsWorld(glm::vec3 gravity) : impl_(std::make_unique<Impl>()) { SetGravity(gravity); }

PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(glm::vec3 gravity) { impl_->world.setGravity(ToBullet(gravity)); }

void PhysicsWorld::Step(float dt) {
    if (!(dt >= 0.0f) || !std::isfinite(dt))
        throw ArgumentOutOfRangeException("A physics step needs a finite dt of at least 0, not " + std::to_string(dt) +
                                          ".");
    if (dt == 0.0f) return;
    for (Slot& slot : impl_->slots) {
        BodyRecord* record = slot.record.get();
        if (record == nullptr || !record->isDynamic) continue;
        if (record->drag > 0.0f || record->angularDrag > 0.0f)
            record->body->setDamping(DampingFor(record->drag, dt), DampingFor(record->angularDrag, dt));
    }
    // maxSubSteps 0: one step of exactly dt; the engine already runs a fixed step.
    impl_->world.stepSimulation(dt, 0, dt);
}

// ---- layers --------------------------------------------------------------------------------

const CollisionMatrix& PhysicsWorld::Collisions() const { return impl_->collisions; }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (impl_->collisions.Collides(layerA, layerB) == collide) return;
    impl_->collisions.SetCollision(layerA, layerB, collide);
    for (Slot& slot : impl_->slots)
        if (slot.record && (slot.record->layer == layerA || slot.record->layer == layerB)) impl_->Refile(*slot.record);
}

// ---- bodies --------------------------------------------------------------------------------

BodyId PhysicsWorld::AddBody(const BodyDesc& desc) {
    CheckLayer(desc.layer);
    if (!(desc.mass >= 0.0f) || !std::isfinite(desc.mass))
        throw ArgumentException("Body mass must be finite and not negative.");

    auto record = std::make_unique<BodyRecord>();
    record->shape = bullet::BuildShape(desc.shape, desc.scale);
    if (record->shape.staticOnly && (desc.mass > 0.0f || desc.isKinematic))
        throw ArgumentException("Mesh and height-field colliders can only be static.");
    record->userValue = desc.userValue;
    record->layer = desc.layer;
    record->isTrigger = desc.isTrigger;
    record->isDynamic = desc.mass > 0.0f && !desc.isKinematic;
    record->mass = record->isDynamic ? desc.mass : 0.0f;
    record->drag = desc.drag;
    record->angularDrag = desc.angularDrag;
    record->center = desc.center;
    record->scale = desc.scale;

    btVector3 inertia(0, 0, 0);
    if (record->isDynamic) record->shape.shape->calculateLocalInertia(record->mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(record->mass, nullptr, record->shape.shape.get(), inertia);
    info.m_friction = desc.friction;
    info.m_restitution = desc.restitution;
    record->body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *record->body;

    int flags = body.getCollisionFlags();
    if (desc.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    // Sleeping bodies ignore velocities set on them and would hang in the air when what they
    // rest on goes away; the game has only a few moving bodies.
    if (record->isDynamic || desc.isKinematic) body.setActivationState(DISABLE_DEACTIVATION);
    if (desc.freezeRotation) body.setAngularFactor(0);
    body.setUserPointer(record.get());

    std::uint32_t index;
    if (!impl_->freeSlots.empty()) {
        index = impl_->freeSlots.back();
        impl_->freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->slots.size());
        impl_->slots.emplace_back();
    }
    Slot& slot = impl_->slots[index];
    record->id = {index, slot.generation};
    impl_->PlaceShape(*record, desc.position, glm::normalize(desc.rotation));
    slot.record = std::move(record);
    impl_->File(*slot.record);
    ++impl_->bodyCount;
    return slot.record->id;
}

bool PhysicsWorld::RemoveBody(BodyId id) {
    BodyRecord* record = impl_->Find(id);
    if (record == nullptr) return false;
    impl_->world.removeRigidBody(record->body.get());
    Slot& slot = impl_->slots[id.index];
    slot.record.reset();
    if (++slot.generation == 0) slot.generation = 1;  // 0 stays reserved for "no body"
    impl_->freeSlots.push_back(id.index);
    --impl_->bodyCount;
    return true;
}

bool PhysicsWorld::IsValid(BodyId id) const { return impl_->Find(id) != nullptr; }

std::size_t PhysicsWorld::BodyCount() const { return impl_->bodyCount; }

// ---- transforms ----------------------------------------------------------------------------

glm::vec3 PhysicsWorld::Position(BodyId id) const { return impl_->PositionOf(impl_->Get(id)); }

void PhysicsWorld::SetPosition(BodyId id, glm::vec3 position) {
    BodyRecord& record = impl_->Get(id);
    impl_->PlaceShape(record, position, impl_->RotationOf(record));
}

glm::quat PhysicsWorld::Rotation(BodyId id) const { return impl_->RotationOf(impl_->Get(id)); }

void PhysicsWorld::SetRotation(BodyId id, glm::quat rotation) {
    BodyRecord& record = impl_->Get(id);
    impl_->PlaceShape(record, impl_->PositionOf(record), glm::normalize(rotation));
}

glm::vec3 PhysicsWorld::Scale(BodyId id) const { return impl_->Get(id).scale; }

void PhysicsWorld::SetScale(BodyId id, glm::vec3 scale) {
    BodyRecord& record = impl_->Get(id);
    if (scale == record.scale) return;
    const glm::vec3 position = impl_->PositionOf(record);
    const glm::quat rotation = impl_->RotationOf(record);
    record.scale = scale;
    bullet::Rescale(record.shape, scale);
    btRigidBody& body = *record.body;
    body.setCollisionShape(record.shape.shape.get());
    if (record.isDynamic) {
        btVector3 inertia(0, 0, 0);
        record.shape.shape->calculateLocalInertia(record.mass, inertia);
        body.setMassProps(record.mass, inertia);
        body.updateInertiaTensor();
    }
    // Contact algorithms cached for the old shape must not outlive it.
    impl_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), &impl_->dispatcher);
    impl_->PlaceShape(record, position, rotation);
}

// ---- velocity and forces -------------------------------------------------------------------

glm::vec3 PhysicsWorld::LinearVelocity(BodyId id) const { return ToGlm(impl_->Get(id).body->getLinearVelocity()); }

void PhysicsWorld::SetLinearVelocity(BodyId id, glm::vec3 velocity) {
    BodyRecord& record = impl_->Get(id);
    if (record.isDynamic) record.body->setLinearVelocity(ToBullet(velocity));
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId id) const { return ToGlm(impl_->Get(id).body->getAngularVelocity()); }

void PhysicsWorld::AddForce(BodyId id, glm::vec3 force, ForceMode mode) {
    BodyRecord& record = impl_->Get(id);
    if (!record.isDynamic) return;
    btRigidBody& body = *record.body;
    const btVector3 v = ToBullet(force);
    switch (mode) {
    case ForceMode::Force: body.applyCentralForce(v); break;
    case ForceMode::Acceleration: body.applyCentralForce(v * record.mass); break;
    case ForceMode::Impulse: body.applyCentralImpulse(v); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + v); break;
    }
}

int PhysicsWorld::Layer(BodyId id) const { return impl_->Get(id).layer; }

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    CheckLayer(layer);
    BodyRecord& record = impl_->Get(id);
    if (record.layer == layer) return;
    record.layer = layer;
    impl_->Refile(record);
}

bool PhysicsWorld::IsTrigger(BodyId id) const { return impl_->Get(id).isTrigger; }

std::uint64_t PhysicsWorld::UserValue(BodyId id) const { return impl_->Get(id).userValue; }

void PhysicsWorld::SetUserValue(BodyId id, std::uint64_t value) { impl_->Get(id).userValue = value; }

// ---- queries -------------------------------------------------------------------------------

std::optional<BodyRaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                    LayerBits layerMask, bool queryTriggers) const {
    if (!std::isfinite(maxDistance)) throw ArgumentOutOfRangeException("A ray needs a finite maximum distance.");
    const float length = glm::length(direction);
    if (!(length > 0.00001f) || !(maxDistance > 0.0f)) return std::nullopt;
    const glm::vec3 unit = direction / length;

    // Bullet walks a height field cell by cell along the whole ray, so a ray of 1e7 m froze
    // the game: the ray ends where it leaves the bounds of everything in the world.
    btVector3 low, high;
    impl_->world.getBroadphase()->getBroadphaseAabb(low, high);
    float enter = 0.0f, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = origin[axis], step = unit[axis];
        const float lo = static_cast<float>(low[axis]) - 1.0f, hi = static_cast<float>(high[axis]) + 1.0f;
        if (std::abs(step) < 1e-12f) {
            if (start < lo || start > hi) return std::nullopt;
            continue;
        }
        float t0 = (lo - start) / step, t1 = (hi - start) / step;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (!(enter <= leave)) return std::nullopt;
    const float castLength = leave;

    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * castLength);
    bullet::ClosestRayCallback callback(from, to, layerMask, queryTriggers);
    impl_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;

    const BodyRecord* record = bullet::RecordOf(callback.m_collisionObject);
    BodyRaycastHit hit;
    hit.body = record->id;
    hit.userValue = record->userValue;
    hit.point = ToGlm(callback.m_hitPointWorld);
    // Triangle hits (meshes, height fields) report an unnormalised face normal.
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction * castLength;
    return hit;
}

bool PhysicsWorld::CheckSphere(glm::vec3 center, float radius, LayerBits layerMask, bool includeTriggers) const {
    if (!(radius >= 0.0f)) return false;
    impl_->queryShape.setUnscaledRadius(radius);
    impl_->queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    bullet::SphereContactCallback callback(&impl_->queryObject, layerMask, includeTriggers, nullptr);
    impl_->world.contactTest(&impl_->queryObject, callback);
    return callback.Found();
}

std::size_t PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerBits layerMask, bool includeTriggers,
                                        std::vector<OverlapHit>& out) const {
    out.clear();
    if (!(radius >= 0.0f)) return 0;
    impl_->queryShape.setUnscaledRadius(radius);
    impl_->queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    bullet::SphereContactCallback callback(&impl_->queryObject, layerMask, includeTriggers, &out);
    impl_->world.contactTest(&impl_->queryObject, callback);
    return out.size();
}

std::vector<OverlapHit> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerBits layerMask,
                                                    bool includeTriggers) const {
    std::vector<OverlapHit> out;
    OverlapSphere(center, radius, layerMask, includeTriggers, out);
    return out;
}

}  // namespace engine
