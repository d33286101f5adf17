/*
 * Turns the drag of one finger at a time into a per-frame delta. Update first carries on with the
 * followed finger, then may adopt a new one, and last records the ids present, by which the next
 * call tells new fingers from old.
 */
#include "Packages/TouchControls/TouchLookZone.h"

#include <algorithm>

namespace touchcontrols {
namespace {

bool Finished(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}

}  // namespace

void TouchLookZone::Update(const std::vector<engine::Touch>& touches, int screenWidth) {
    delta_ = glm::vec2(0.0f);
    bool followed = false;
    if (finger_) {
        auto it = std::find_if(touches.begin(), touches.end(),
                               [this](const engine::Touch& touch) { return touch.fingerId == *finger_; });
        if (it != touches.end()) {
            // Stays true even if the finger lifts this frame, so its last delta is kept and no
            // other finger is adopted until the next update.
            followed = true;
            delta_ = it->deltaPosition;
            if (Finished(*it)) finger_.reset();
        } else {
            finger_.reset();
        }
    }
    if (!followed && !finger_) {
        const float half = static_cast<float>(screenWidth) * 0.5f;
        for (const engine::Touch& touch : touches) {
            const bool seenBefore = std::find(known_.begin(), known_.end(), touch.fingerId) != known_.end();
            if (seenBefore || Finished(touch) || touch.position.x < half) continue;
            finger_ = touch.fingerId;
            delta_ = touch.deltaPosition;  // zero for a finger that has just landed
            break;
        }
    }
    // Must come after the search: recorded earlier, a finger landing now would count as seen and
    // never be followed.
    known_.clear();
    for (const engine::Touch& touch : touches) known_.push_back(touch.fingerId);
}

void TouchLookZone::Resync(const std::vector<engine::Touch>& touches) {
    Reset();
    for (const engine::Touch& touch : touches) known_.push_back(touch.fingerId);
}

void TouchLookZone::Reset() {
    finger_.reset();
    known_.clear();
    delta_ = glm::vec2(0.0f);
}

}  // namespace touchcontrols
