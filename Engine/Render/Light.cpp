/*
 * Keeps the shared list of lights that are on and copies a light's settings into the plain
 * LightData the renderer takes. The list holds raw pointers it does not own, so the destructor
 * removes the light as well as OnDisable.
 */
#include "Engine/Render/Light.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"

namespace engine {
namespace {
std::vector<Light*>& EnabledList() {
    static std::vector<Light*> list;
    return list;
}
}  // namespace

Light::~Light() { std::erase(EnabledList(), this); }

void Light::VisitFields(FieldVisitor& v) {
    // "type" names the component itself in scene files, so the light's kind goes by "lightType".
    v.Field("lightType", type);
    v.Field("color", color);
    v.Field("intensity", intensity);
    v.Field("range", range);
    v.Field("spotAngle", spotAngle);
    v.Field("shadows", shadows);
}

void Light::OnEnable() {
    // A repeated enable must not list the light twice, or it would be handed out as two lights.
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end())
        EnabledList().push_back(this);
}

void Light::OnDisable() { std::erase(EnabledList(), this); }

const std::vector<Light*>& Light::AllEnabled() { return EnabledList(); }

LightData Light::Data() const {
    LightData data;
    data.type = type;
    data.position = transform().Position();
    data.direction = transform().Forward();
    data.color = glm::vec3(color);
    data.intensity = intensity;
    data.range = range;
    data.spotAngle = spotAngle;
    data.enabled = true;
    // All three conditions must hold: a point light set to Hard still reports false.
    data.castsShadows = shadows != LightShadows::None && type == LightType::Spot && QualitySettings::ShadowsEnabled();
    return data;
}

}  // namespace engine
