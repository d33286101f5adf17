#pragma once
// Bullet result callbacks that filter by our layer masks and trigger rule instead of Bullet's
// group/mask pair, which belongs to the collision matrix. Internal to the physics library.

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "Engine/Physics/Internal/BodyRecord.h"
#include "Engine/Physics/QueryHits.h"

namespace engine::bullet {

class ClosestRayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestRayCallback(const btVector3& from, const btVector3& to, LayerBits mask, bool includeTriggers);
    bool needsCollision(btBroadphaseProxy* proxy) const override;

private:
    LayerBits mask_;
    bool includeTriggers_;
};

// Collects the bodies touching `query` (a sphere object outside the world), each once.
// With `out` null it only notes that one was found and then skips every further candidate.
class SphereContactCallback final : public btCollisionWorld::ContactResultCallback {
public:
    SphereContactCallback(const btCollisionObject* query, LayerBits mask, bool includeTriggers,
                          std::vector<OverlapHit>* out);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;
    bool Found() const { return found_; }

private:
    bool Listed(const BodyRecord& record) const;

    const btCollisionObject* query_;
    LayerBits mask_;
    bool includeTriggers_;
    std::vector<OverlapHit>* out_;
    bool found_ = false;
};

}  // namespace engine::bullet
