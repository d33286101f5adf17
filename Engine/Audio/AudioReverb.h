#pragma once
// Room reverb settings in the terms of OpenAL Soft's EFX reverb (its EAX reverb model), and the
// presets the game's rooms use. Plain data: no AL here. Times in seconds, gains linear.

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/EnumNames.h"

namespace engine {

struct ReverbProperties {
    float density = 1.0f;
    float diffusion = 1.0f;
    float gain = 0.3162f;
    float gainHF = 0.8913f;
    float gainLF = 1.0f;
    float decayTime = 1.49f;  // the time the late reverb takes to fall by 60 dB
    float decayHFRatio = 0.83f;
    float decayLFRatio = 1.0f;
    float reflectionsGain = 0.05f;
    float reflectionsDelay = 0.007f;
    float lateReverbGain = 1.2589f;
    float lateReverbDelay = 0.011f;
    float echoTime = 0.25f;
    float echoDepth = 0.0f;
    float modulationTime = 0.25f;
    float modulationDepth = 0.0f;
    float airAbsorptionGainHF = 0.9943f;
    float hfReference = 5000.0f;
    float lfReference = 250.0f;
    float roomRolloffFactor = 0.0f;
    bool decayHFLimit = true;

    bool operator==(const ReverbProperties&) const = default;

    // Each field moved by `t` (0..1) of the way from `a` to `b`; decayHFLimit switches at the middle.
    static ReverbProperties Blend(const ReverbProperties& a, const ReverbProperties& b, float t);
};

// The EFX presets of the same names; Outdoors is OUTDOORS_BACKYARD.
enum class ReverbPreset { Hallway, Room, Bathroom, Outdoors };

ReverbProperties PresetProperties(ReverbPreset preset);

template <>
struct EnumTraits<ReverbPreset> {
    static constexpr EnumEntry<ReverbPreset> entries[] = {{ReverbPreset::Hallway, "HALLWAY"},
                                                          {ReverbPreset::Room, "ROOM"},
                                                          {ReverbPreset::Bathroom, "BATHROOM"},
                                                          {ReverbPreset::Outdoors, "OUTDOORS"}};
};

}  // namespace engine
