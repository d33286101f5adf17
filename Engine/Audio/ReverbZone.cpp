/*
 * Finds which reverb box surrounds a point and fades between rooms in the backend. Zones enter and
 * leave one shared list as they are enabled and disabled, and Around searches that list for the
 * smallest box holding the point. ReverbRoomTracker::Update takes the resulting reverb each frame,
 * loads a changed one into a slot and moves both slot gains a step towards their targets.
 */
#include "Engine/Audio/ReverbZone.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"

namespace engine {
namespace {
std::vector<ReverbZone*>& EnabledList() {
    static std::vector<ReverbZone*> list;
    return list;
}
}  // namespace

// Erasing again here is harmless if OnDisable already ran, and otherwise keeps a dangling pointer
// out of the list.
ReverbZone::~ReverbZone() { std::erase(EnabledList(), this); }

void ReverbZone::VisitFields(FieldVisitor& v) {
    v.Field("preset", preset);
    v.Field("center", center);
    v.Field("size", size);
}

void ReverbZone::OnEnable() {
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end())
        EnabledList().push_back(this);
}

void ReverbZone::OnDisable() { std::erase(EnabledList(), this); }

const std::vector<ReverbZone*>& ReverbZone::AllEnabled() { return EnabledList(); }

bool ReverbZone::Contains(const glm::vec3& world) const {
    // Testing in local space lets a turned box be checked axis by axis. With center.x 1 and size.x
    // 4 the faces lie at local x -1 and 3.
    const glm::vec3 local = transform().InverseTransformPoint(world) - center;
    const glm::vec3 half = glm::abs(size) * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

float ReverbZone::WorldVolume() const {
    const glm::vec3 extent = glm::abs(size * transform().LossyScale());
    return extent.x * extent.y * extent.z;
}

ReverbZone* ReverbZone::Around(const glm::vec3& world) {
    ReverbZone* best = nullptr;
    float bestVolume = 0.0f;
    for (ReverbZone* zone : EnabledList()) {
        if (!zone->Contains(world)) continue;
        const float volume = zone->WorldVolume();
        // Strictly smaller, so of two equal volumes the zone enabled first wins.
        if (!best || volume < bestVolume) {
            best = zone;
            bestVolume = volume;
        }
    }
    return best;
}

void ReverbRoomTracker::Update(AudioBackend& backend, const ReverbProperties* room, float deltaSeconds) {
    // Compares the reverb's values, not the zone, so walking between two zones that sound the same
    // starts no fade.
    const bool changed = (room != nullptr) != hasRoom_ || (room && !(*room == playing_));
    if (changed && room) {
        // The quieter slot takes the new room; the louder one is what the ear still hears.
        const int next = backend.RoomGain(0) <= backend.RoomGain(1) ? 0 : 1;
        backend.SetRoomReverb(next, *room);
        current_ = next;
        playing_ = *room;
    }
    hasRoom_ = room != nullptr;
    const float full = std::clamp(wetGain, 0.0f, 1.0f);
    // The gain change for this frame: at full gain 1, a 0.75 s fade and 0.015 s frames it is 0.02,
    // so 50 frames complete the fade. Without a fade time the step of 1 covers the whole range at
    // once.
    const float step = fadeSeconds > 0.0f ? full * std::max(deltaSeconds, 0.0f) / fadeSeconds : 1.0f;
    for (int slot = 0; slot < AudioBackend::kRoomSlots; ++slot) {
        const float target = hasRoom_ && slot == current_ ? full : 0.0f;
        const float gain = backend.RoomGain(slot);
        if (gain == target) continue;
        // Clamping to the target prevents overshoot and makes the exact comparison above come true
        // at the end of a fade.
        backend.SetRoomGain(slot, gain < target ? std::min(target, gain + step) : std::max(target, gain - step));
    }
}

}  // namespace engine
