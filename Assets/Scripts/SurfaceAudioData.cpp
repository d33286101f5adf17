/*
 * Hands the set's fields to a visitor; the terrain layer is represented by its name alone.
 */
#include "Assets/Scripts/SurfaceAudioData.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Fields.h"

void SurfaceAudioData::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("surfaceTag", surfaceTag);
    visitor.Field("footstepSounds", footstepSounds);
    visitor.Field("terrainLayer", terrainLayer.name);
}
