#pragma once
// Distance attenuation of 3D voices: inverse distance, clamped to [minDistance, maxDistance]
// (the "logarithmic" rolloff of common engines): full gain up to minDistance, minDistance/d
// beyond it, and the gain at maxDistance from there on. Distances in world units.

namespace engine {

float InverseDistanceClampedGain(float distance, float minDistance, float maxDistance);

}  // namespace engine
