/*
 * Gives the share of sound that passes an obstacle as two linear gains, taken from its material or
 * from values set on the component.
 */
#include "Engine/Audio/AudioOccluder.h"

#include <algorithm>

#include "Engine/Core/Fields.h"

namespace engine {

OcclusionObstacle DefaultTransmission(AcousticMaterial material) {
    switch (material) {
    case AcousticMaterial::Wall: return {0.25f, 0.1f};
    case AcousticMaterial::Door: return {0.5f, 0.15f};
    case AcousticMaterial::Glass: return {0.7f, 0.4f};
    case AcousticMaterial::Furniture: return {0.85f, 0.7f};
    case AcousticMaterial::Open: return {1.0f, 1.0f};
    }
    return {};
}

void AudioOccluder::VisitFields(FieldVisitor& v) {
    v.Field("material", material);
    v.Field("gain", gain);
    v.Field("gainHF", gainHF);
}

// Each gain falls back on its own: a Door with gain 0.8 and gainHF left at -1 gives {0.8, 0.15},
// and a gain of 3 counts as 1.
OcclusionObstacle AudioOccluder::Transmission() const {
    const OcclusionObstacle defaults = DefaultTransmission(material);
    // NaN fails both tests and falls back to the default as a negative value does.
    return {gain >= 0.0f ? std::min(gain, 1.0f) : defaults.gain,
            gainHF >= 0.0f ? std::min(gainHF, 1.0f) : defaults.gainHF};
}

}  // namespace engine
