#pragma once
// A box-shaped room of the level with the reverb it sounds like. The box is `size` around
// `center`, in the object's local space (so the transform moves, turns and scales it). Where
// boxes overlap, the smallest one that holds the listener counts, so a house's rooms sit inside
// one large outdoor zone. The audio subsystem plays the listener's zone and cross-fades when
// the listener moves to another (ReverbRoomTracker). Main thread only.

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Audio/AudioReverb.h"
#include "Engine/Core/Component.h"

namespace engine {

class AudioBackend;

class ReverbZone : public Component {
public:
    ~ReverbZone() override;
    void VisitFields(FieldVisitor& v) override;

    ReverbPreset preset = ReverbPreset::Room;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // Whether the world point lies in the box (its faces count as inside).
    bool Contains(const glm::vec3& world) const;
    // The box's volume in world units cubed.
    float WorldVolume() const;

    // Enabled zones of active objects.
    static const std::vector<ReverbZone*>& AllEnabled();
    // The smallest enabled zone holding the point, or null.
    static ReverbZone* Around(const glm::vec3& world);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Plays the listener's room in the backend's two room slots: a new room is loaded into the
// slot that is quieter and faded in over `fadeSeconds` while the other fades out; with no room
// both fade out. Holds no pointer to a zone, only its properties.
class ReverbRoomTracker {
public:
    float fadeSeconds = 0.75f;

    // `room` is the listener's zone's reverb now (null: none). Call once per frame.
    void Update(AudioBackend& backend, const ReverbProperties* room, float deltaSeconds);
    // The slot the current room plays in (-1 before any).
    int CurrentSlot() const { return current_; }

private:
    int current_ = -1;
    bool hasRoom_ = false;
    ReverbProperties playing_;
};

}  // namespace engine
