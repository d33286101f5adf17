#pragma once
// Sources the listener cannot see are heard through what stands between: walls and closed
// doors lower the gain and, more, the high frequencies. Each frame a bounded number of probe
// rays (raysPerFrame) is traced, round-robin over the enabled 3D sources: per source one ray
// to its centre and one to each side of it (probeSpread), so a source just past a doorway's
// edge is partly heard through the opening. A source's target is the mean of its probes; the
// gains applied to its voice glide there (smoothingSeconds). The level's geometry is reached
// through an OcclusionTracer (physics lives elsewhere). No allocation per frame.

#include <cstddef>
#include <span>

#include <glm/vec3.hpp>

namespace engine {

class AudioSource;
class GameObject;

// What a ray crosses: how much of the sound gets through (linear gain of the whole sound, and
// the further low-pass on the high frequencies), one entry per obstacle.
struct OcclusionObstacle {
    float gain = 1.0f;
    float gainHF = 1.0f;
};

class OcclusionTracer {
public:
    virtual ~OcclusionTracer() = default;
    // What the segment from `from` to `to` (world space) passes through, nearest first, at most
    // out.size() entries; returns how many were written. Colliders of `ignore` and of its
    // children (the sounding object itself) are not obstacles.
    virtual std::size_t Trace(const glm::vec3& from, const glm::vec3& to, const GameObject* ignore,
                              std::span<OcclusionObstacle> out) = 0;
};

class AudioOcclusion {
public:
    int raysPerFrame = 12;
    float probeSpread = 0.4f;        // metres to each side of the source, across the line of sight
    float smoothingSeconds = 0.08f;  // time constant of the glide to a new target
    static constexpr std::size_t kMaxObstacles = 4;

    void SetTracer(OcclusionTracer* tracer) { tracer_ = tracer; }
    OcclusionTracer* Tracer() const { return tracer_; }

    // Traces this frame's share of probes and applies the glided gains to every enabled 3D
    // source. `listener` is the listener's world position. Without a tracer nothing changes.
    void Update(const glm::vec3& listener, float deltaSeconds);
    // The target of one probe from `listener` to `point`: the product of what it crosses.
    OcclusionObstacle Probe(const glm::vec3& listener, const glm::vec3& point, const GameObject* ignore);

private:
    OcclusionTracer* tracer_ = nullptr;
    std::size_t cursor_ = 0;
};

}  // namespace engine
