#pragma once
// What a collider is made of, as the ear hears it: put one on the object of a collider (or on
// a parent of it) to say how much sound gets through. A collider without one counts as a wall
// (see PhysicsOcclusionTracer, which reads it).
// Gains are linear: `gain` scales the whole sound, `gainHF` lowers what lies above about
// 5 kHz further. A negative field takes the material's default.

#include "Engine/Audio/AudioOcclusion.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/EnumNames.h"

namespace engine {

enum class AcousticMaterial { Wall, Door, Glass, Furniture, Open };

// The defaults: a wall -12 dB and most of the highs gone; a closed door -6 dB with a dull top;
// glass lets much through; furniture barely shades; open (a curtain, a doorway's trigger) nothing.
OcclusionObstacle DefaultTransmission(AcousticMaterial material);

class AudioOccluder : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    AcousticMaterial material = AcousticMaterial::Wall;
    float gain = -1.0f;
    float gainHF = -1.0f;

    // What gets through this object, defaults filled in, clamped to 0..1.
    OcclusionObstacle Transmission() const;
};

template <>
struct EnumTraits<AcousticMaterial> {
    static constexpr EnumEntry<AcousticMaterial> entries[] = {{AcousticMaterial::Wall, "Wall"},
                                                              {AcousticMaterial::Door, "Door"},
                                                              {AcousticMaterial::Glass, "Glass"},
                                                              {AcousticMaterial::Furniture, "Furniture"},
                                                              {AcousticMaterial::Open, "Open"}};
};

}  // namespace engine
