#include "Engine/Audio/AudioRolloff.h"

#include <algorithm>

namespace engine {

float InverseDistanceClampedGain(float distance, float minDistance, float maxDistance) {
    const float nearEdge = std::max(minDistance, 0.0f);
    // A max below min would make the clamp ill-formed; the near edge wins, as it does in AL.
    const float farEdge = std::max(maxDistance, nearEdge);
    const float clamped = std::clamp(distance, nearEdge, farEdge);
    if (clamped <= 0.0f) return 1.0f;
    return nearEdge / clamped;
}

}  // namespace engine
