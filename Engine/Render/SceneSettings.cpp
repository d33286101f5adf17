/*
 * Exposes the ambient and fog fields to a visitor by name, and copies them into RenderSettings
 * when applied.
 */
#include "Engine/Render/SceneSettings.h"

#include "Engine/Core/Fields.h"
#include "Engine/Render/RenderSettings.h"

namespace engine {

void SceneSettings::VisitFields(FieldVisitor& v) {
    v.Field("ambientColor", ambientColor);
    v.Field("fog", fog);
    v.Field("fogColor", fogColor);
    v.Field("fogMode", fogMode);
    v.Field("fogDensity", fogDensity);
    v.Field("fogStart", fogStart);
    v.Field("fogEnd", fogEnd);
}

void SceneSettings::Apply() const {
    RenderSettings::SetAmbient(ambientColor);
    // The initialiser goes by position, so this order must match the members of FogSettings.
    RenderSettings::SetFog(FogSettings{fog, fogColor, fogMode, fogDensity, fogStart, fogEnd});
}

}  // namespace engine
