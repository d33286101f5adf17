/*
 * Starts one of two clips as a one-shot on a shared source; either call only adds a sound and ends
 * none.
 */
#include "Assets/Scripts/SoundGrell.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Fields.h"

void SoundGrell::VisitFields(engine::FieldVisitor& v) {
    v.Field("audioSource", audioSource);
    v.Field("grellSound", grellSound);
    v.Field("stopGrell", stopGrell);
}

void SoundGrell::PlayGrellSound() { audioSource->PlayOneShot(grellSound); }

void SoundGrell::StopGrellSound() { audioSource->PlayOneShot(stopGrell); }
