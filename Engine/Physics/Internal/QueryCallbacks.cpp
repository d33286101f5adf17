/*
 * Decides which bodies a ray cast or sphere check may report, and gathers the sphere's results.
 * Bullet asks needsCollision() for each candidate first, where the body's record is matched
 * against the layer mask and trigger rule; contacts of accepted bodies then reach
 * addSingleResult(). Objects without a record are skipped.
 */
#include "Engine/Physics/Internal/QueryCallbacks.h"

#include <algorithm>

namespace engine::bullet {

namespace {

const BodyRecord* RecordOf(const btBroadphaseProxy* proxy) {
    return bullet::RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

}  // namespace

ClosestRayCallback::ClosestRayCallback(const btVector3& from, const btVector3& to, LayerBits mask, bool includeTriggers)
    : ClosestRayResultCallback(from, to), mask_(mask), includeTriggers_(includeTriggers) {}

bool ClosestRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const BodyRecord* record = RecordOf(proxy);
    return record != nullptr && record->Matches(mask_, includeTriggers_);
}

SphereContactCallback::SphereContactCallback(const btCollisionObject* query, LayerBits mask, bool includeTriggers,
                                             std::vector<OverlapHit>* out)
    : query_(query), mask_(mask), includeTriggers_(includeTriggers), out_(out) {}

bool SphereContactCallback::needsCollision(btBroadphaseProxy* proxy) const {
    if (out_ == nullptr && found_) return false;
    const BodyRecord* record = RecordOf(proxy);
    // A body already listed is turned away here, before any contact work is spent on it.
    return record != nullptr && record->Matches(mask_, includeTriggers_) && !Listed(*record);
}

btScalar SphereContactCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                                const btCollisionObjectWrapper* b, int, int) {
    // Closest-point algorithms may also report near misses; only touching or deeper counts.
    if (point.getDistance() > btScalar(0)) return 0;
    // The query sphere may arrive as either side of the pair, so the other side is found by
    // comparing pointers.
    const btCollisionObject* other =
        a->getCollisionObject() == query_ ? b->getCollisionObject() : a->getCollisionObject();
    const BodyRecord* record = RecordOf(other);
    if (record == nullptr) return 0;
    // Set only after the distance and record checks, so a near miss does not count as found.
    found_ = true;
    // Concave shapes report one contact per triangle; list the body once.
    if (out_ != nullptr && !Listed(*record)) out_->push_back({record->id, record->userValue});
    return 0;
}

// Without an output list nothing counts as listed. Otherwise this is a linear search by full
// BodyId, so its cost grows with the number of hits.
bool SphereContactCallback::Listed(const BodyRecord& record) const {
    return out_ != nullptr &&
           std::any_of(out_->begin(), out_->end(), [&](const OverlapHit& hit) { return hit.body == record.id; });
}

}  // namespace engine::bullet
