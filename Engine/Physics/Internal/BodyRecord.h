#pragma once
// What the world keeps per body. Internal to the physics library. The rigid body's user pointer
// points back here, so query callbacks can filter and report without a lookup.

#include <cstdint>
#include <memory>

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/vec3.hpp>

#include "Engine/Core/Layers.h"
#include "Engine/Physics/BodyId.h"
#include "Engine/Physics/Internal/BulletShape.h"

namespace engine::bullet {

struct BodyRecord {
    BodyId id;
    std::uint64_t userValue = 0;
    int layer = 0;
    bool isTrigger = false;
    bool isDynamic = false;
    float mass = 0.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    glm::vec3 center{0.0f};
    glm::vec3 scale{1.0f};
    BulletShape shape;
    std::unique_ptr<btRigidBody> body;

    // Body origin -> Bullet body origin (the shape's centre), in body space.
    glm::vec3 ShapeOffset() const { return center * scale + shape.intrinsicOffset; }

    bool Matches(LayerBits mask, bool includeTriggers) const {
        return (mask & LayerBit(layer)) != 0 && (includeTriggers || !isTrigger);
    }
};

inline const BodyRecord* RecordOf(const btCollisionObject* object) {
    return static_cast<const BodyRecord*>(object->getUserPointer());
}

}  // namespace engine::bullet
