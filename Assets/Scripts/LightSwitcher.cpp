#include "Assets/Scripts/LightSwitcher.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"

void LightSwitcher::VisitFields(engine::FieldVisitor& v) {
    v.Field("light", light);
    v.Field("emissionObject", emissionObject);
    v.Field("materialIndex", materialIndex);
    v.Field("emissionColor", emissionColor);
    v.Field("emissionRenderer", emissionRenderer);
    v.Field("emissionPropertyName", emissionPropertyName);
    v.Field("audioSource", audioSource);
}

void LightSwitcher::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    if (emissionObject) emissionRenderer = emissionObject->GetComponent<engine::Renderer>();
}

void LightSwitcher::SwitchLight() {
    const bool wasOn = light->ActiveSelf();
    light->SetActive(!wasOn);
    if (emissionRenderer) {
        // The renderer's own instance, so other lamps sharing the asset keep their glow.
        engine::Material& material = emissionRenderer->Material(materialIndex);
        if (wasOn) {
            material.DisableKeyword("_EMISSION");
            material.SetColor(emissionPropertyName, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        } else {
            material.EnableKeyword("_EMISSION");
            material.SetColor(emissionPropertyName, emissionColor);
        }
    }
    audioSource->Play();
}
