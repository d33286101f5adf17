#pragma once
// The height field of the Terrain on the same object, with its corner at the object's
// position; the object's rotation and scale do not apply to it.

#include "Engine/Physics/Collider.h"

namespace engine {

class TerrainCollider : public Collider {
public:
    std::optional<ShapeDesc> Shape() const override;
    bool FollowsScaleAndRotation() const override { return false; }
};

}  // namespace engine
