#pragma once
// The Physics facade: queries and settings of the current PhysicsSubsystem's world, reported
// as colliders. Queries see bodies where the last physics step (or their creation) put them.
// Without a physics subsystem every query finds nothing. Layer masks: bit n is layer n.

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Layers.h"

namespace engine {

class Collider;
class Transform;

// Whether a query sees trigger colliders. UseGlobal means Ignore here.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   // world space
    glm::vec3 normal{0.0f};  // unit length, facing the ray's origin
    float distance = 0.0f;

    // The hit collider's transform, or null before a hit.
    Transform* transform() const;
};

class Physics {
public:
    static constexpr LayerBits DefaultRaycastLayers = engine::DefaultRaycastLayers;
    static constexpr LayerBits AllLayers = engine::AllLayers;

    // The closest collider on `layerMask` along the ray within maxDistance (an infinite
    // distance reaches 100 000 units). `direction` need not be unit length.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether any collider on `layerMask` overlaps the sphere (touching counts).
    static bool CheckSphere(const glm::vec3& center, float radius, std::uint32_t layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider on `layerMask` overlapping the sphere, each once, in no set order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                std::uint32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into `results` (cleared first), whose storage is reused: no allocation once it
    // has held as many colliders as a query finds. Returns how many were found.
    static std::size_t OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                                             std::uint32_t layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Bodies on layers a and b stop (or start again) colliding with each other.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
    static void SyncTransforms();
};

}  // namespace engine
