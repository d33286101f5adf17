/*
 * Supplies room reverb settings as plain values: it converts EFX presets into ReverbProperties and
 * mixes two sets of them. Both the conversion and the mix go field by field, so a field added to
 * ReverbProperties has to be added in both places, or it silently keeps its default there.
 */
#include "Engine/Audio/AudioReverb.h"

#include <AL/efx-presets.h>

namespace engine {
namespace {

// The pan vectors of the EFX struct have no counterpart in ReverbProperties and are dropped.
ReverbProperties FromEfx(const EFXEAXREVERBPROPERTIES& p) {
    ReverbProperties r;
    r.density = p.flDensity;
    r.diffusion = p.flDiffusion;
    r.gain = p.flGain;
    r.gainHF = p.flGainHF;
    r.gainLF = p.flGainLF;
    r.decayTime = p.flDecayTime;
    r.decayHFRatio = p.flDecayHFRatio;
    r.decayLFRatio = p.flDecayLFRatio;
    r.reflectionsGain = p.flReflectionsGain;
    r.reflectionsDelay = p.flReflectionsDelay;
    r.lateReverbGain = p.flLateReverbGain;
    r.lateReverbDelay = p.flLateReverbDelay;
    r.echoTime = p.flEchoTime;
    r.echoDepth = p.flEchoDepth;
    r.modulationTime = p.flModulationTime;
    r.modulationDepth = p.flModulationDepth;
    r.airAbsorptionGainHF = p.flAirAbsorptionGainHF;
    r.hfReference = p.flHFReference;
    r.lfReference = p.flLFReference;
    r.roomRolloffFactor = p.flRoomRolloffFactor;
    r.decayHFLimit = p.iDecayHFLimit != 0;
    return r;
}

// t is not clamped, so a value outside 0..1 runs past the ends. At t = 1 rounding can leave the
// result slightly off b, which matters to an exact comparison.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// For example, a decayTime of 1 s and one of 3 s give 1.5 s at t = 0.25.
ReverbProperties ReverbProperties::Blend(const ReverbProperties& a, const ReverbProperties& b, float t) {
    ReverbProperties r;
    r.density = Lerp(a.density, b.density, t);
    r.diffusion = Lerp(a.diffusion, b.diffusion, t);
    r.gain = Lerp(a.gain, b.gain, t);
    r.gainHF = Lerp(a.gainHF, b.gainHF, t);
    r.gainLF = Lerp(a.gainLF, b.gainLF, t);
    r.decayTime = Lerp(a.decayTime, b.decayTime, t);
    r.decayHFRatio = Lerp(a.decayHFRatio, b.decayHFRatio, t);
    r.decayLFRatio = Lerp(a.decayLFRatio, b.decayLFRatio, t);
    r.reflectionsGain = Lerp(a.reflectionsGain, b.reflectionsGain, t);
    r.reflectionsDelay = Lerp(a.reflectionsDelay, b.reflectionsDelay, t);
    r.lateReverbGain = Lerp(a.lateReverbGain, b.lateReverbGain, t);
    r.lateReverbDelay = Lerp(a.lateReverbDelay, b.lateReverbDelay, t);
    r.echoTime = Lerp(a.echoTime, b.echoTime, t);
    r.echoDepth = Lerp(a.echoDepth, b.echoDepth, t);
    r.modulationTime = Lerp(a.modulationTime, b.modulationTime, t);
    r.modulationDepth = Lerp(a.modulationDepth, b.modulationDepth, t);
    r.airAbsorptionGainHF = Lerp(a.airAbsorptionGainHF, b.airAbsorptionGainHF, t);
    r.hfReference = Lerp(a.hfReference, b.hfReference, t);
    r.lfReference = Lerp(a.lfReference, b.lfReference, t);
    r.roomRolloffFactor = Lerp(a.roomRolloffFactor, b.roomRolloffFactor, t);
    // A flag has no value in between; at exactly 0.5 it is already b's.
    r.decayHFLimit = t < 0.5f ? a.decayHFLimit : b.decayHFLimit;
    return r;
}

ReverbProperties PresetProperties(ReverbPreset preset) {
    switch (preset) {
    // The preset macros expand to braced initialiser lists, so the type name in front turns each
    // into a temporary that FromEfx can read.
    case ReverbPreset::Hallway: return FromEfx(EFXEAXREVERBPROPERTIES EFX_REVERB_PRESET_HALLWAY);
    case ReverbPreset::Room: return FromEfx(EFXEAXREVERBPROPERTIES EFX_REVERB_PRESET_ROOM);
    case ReverbPreset::Bathroom: return FromEfx(EFXEAXREVERBPROPERTIES EFX_REVERB_PRESET_BATHROOM);
    case ReverbPreset::Outdoors: return FromEfx(EFXEAXREVERBPROPERTIES EFX_REVERB_PRESET_OUTDOORS_BACKYARD);
    }
    // Reached only by a value outside the enum, which gets the struct's default settings.
    return {};
}

}  // namespace engine
