#pragma once
// Drives the audio backend once per frame (in the engine's render phase, after LateUpdate):
// the listener follows the enabled AudioListener's transform, the room reverb follows the
// ReverbZone the listener stands in (cross-faded), every enabled AudioSource's voice follows
// its transform and is heard through what stands between it and the listener (AudioOcclusion,
// once a tracer is set), then the backend's Update runs with the unscaled frame time.
// Makes its backend AudioBackend::Current() for its life. Not owned by the engine.

#include <glm/vec3.hpp>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioOcclusion.h"
#include "Engine/Audio/ReverbZone.h"
#include "Engine/Core/Engine.h"

namespace engine {

class AudioSubsystem final : public EngineSubsystem {
public:
    explicit AudioSubsystem(AudioBackend& backend);
    ~AudioSubsystem() override;
    AudioSubsystem(const AudioSubsystem&) = delete;
    AudioSubsystem& operator=(const AudioSubsystem&) = delete;

    void Render() override;
    AudioBackend& Backend() { return backend_; }
    ReverbRoomTracker& Rooms() { return rooms_; }
    AudioOcclusion& Occlusion() { return occlusion_; }

    // Our axes (+x right, +y up, +z forward) are left-handed; the backend's are right-handed
    // with -z forward, so z flips on the way in.
    static glm::vec3 ToBackendSpace(const glm::vec3& v) { return {v.x, v.y, -v.z}; }

private:
    AudioBackend& backend_;
    ReverbRoomTracker rooms_;
    AudioOcclusion occlusion_;
};

}  // namespace engine
