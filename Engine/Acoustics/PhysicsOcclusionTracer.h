#pragma once
// Occlusion traced through the physics world: the segment is cast again and again from just
// past each collider it meets, up to the obstacles asked for. Each collider's AudioOccluder
// (on its object or a parent) says what gets through; one without counts as a wall. Triggers
// and colliders on the Ignore Raycast layer are not obstacles, nor is anything within 0.1 of the
// source (the floor or table it stands on). Without a physics subsystem nothing is in the way.

#include <cstdint>

#include "Engine/Audio/AudioOcclusion.h"

namespace engine {

class PhysicsOcclusionTracer final : public OcclusionTracer {
public:
    std::size_t Trace(const glm::vec3& from, const glm::vec3& to, const GameObject* ignore,
                      std::span<OcclusionObstacle> out) override;

    // Ray casts made since construction, for cost accounting.
    std::uint64_t CastCount() const { return casts_; }

private:
    std::uint64_t casts_ = 0;
};

}  // namespace engine
