#include "Engine/Acoustics/PhysicsOcclusionTracer.h"

#include <glm/geometric.hpp>

#include "Engine/Audio/AudioOccluder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"

namespace engine {
namespace {
// How far past a hit the next cast starts: inside the collider, which a ray that starts in a
// convex body does not hit again.
constexpr float kStepPast = 0.01f;
// Rays stop this short of the source: a sound on a floor, a table or a hinge in a wall's end
// sits on that surface, not behind it.
constexpr float kShortOfSource = 0.1f;

OcclusionObstacle TransmissionOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        if (const auto* occluder = t->gameObject().GetComponent<AudioOccluder>()) return occluder->Transmission();
    return DefaultTransmission(AcousticMaterial::Wall);
}
}  // namespace

std::size_t PhysicsOcclusionTracer::Trace(const glm::vec3& from, const glm::vec3& to, const GameObject* ignore,
                                          std::span<OcclusionObstacle> out) {
    const glm::vec3 line = to - from;
    const float full = glm::length(line);
    const float length = full - kShortOfSource;
    if (!(length > kStepPast) || out.empty()) return 0;
    const glm::vec3 direction = line / full;
    std::size_t count = 0;
    float travelled = 0.0f;
    // A few more casts than obstacles: the sounding object's own colliders are stepped over.
    for (std::size_t attempt = 0; attempt < out.size() + 4 && count < out.size(); ++attempt) {
        RaycastHit hit;
        ++casts_;
        if (!Physics::Raycast(from + direction * travelled, direction, hit, length - travelled,
                              Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore))
            break;
        travelled += hit.distance + kStepPast;
        const GameObject& object = hit.collider->gameObject();
        const bool own = ignore && (&object == ignore || object.transform().IsChildOf(ignore->transform()));
        if (!own) out[count++] = TransmissionOf(object);
        if (travelled >= length) break;
    }
    return count;
}

}  // namespace engine
