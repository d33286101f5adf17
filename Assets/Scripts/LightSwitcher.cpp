/*
 * Switches a lamp and its glowing material either at once or through a short fade, depending on
 * the player's reduce-flicker setting. SwitchLight sets the wanted state in on_, and in the fading
 * case Update moves level_ towards it while ShowLevel writes that level to the light and the
 * material. The light object stays active for the whole fade, so during it on_ and not the
 * object's active state tells whether the lamp is on.
 */
#include "Assets/Scripts/LightSwitcher.h"

#include <algorithm>

#include "Assets/Scripts/GameSettings.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Light.h"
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
    if (light) {
        lamp_ = light->GetComponent<engine::Light>();
        // Taken once, before a fade scales the intensity, since ShowLevel multiplies this value
        // and not the current one.
        if (lamp_) fullIntensity_ = lamp_->intensity;
        on_ = light->ActiveSelf();
        level_ = on_ ? 1.0f : 0.0f;
    }
}

// Outside a fade the object itself is asked, so a change made to it by other code counts.
bool LightSwitcher::IsOn() const { return fading_ ? on_ : light->ActiveSelf(); }

void LightSwitcher::SwitchLight() {
    // A switch during a fade stays on this path even if the setting has just gone off, and simply
    // reverses the direction from the present level.
    if (fading_ || SettingsStore::Current().reduceFlicker) {
        on_ = !IsOn();
        fading_ = true;
        if (on_) {
            // The light must be active before a fade in can be seen; for a fade out, Update
            // deactivates it at the end.
            light->SetActive(true);
            if (emissionRenderer) emissionRenderer->Material(materialIndex).EnableKeyword("_EMISSION");
        }
        ShowLevel();
        audioSource->Play();
        return;
    }
    const bool wasOn = light->ActiveSelf();
    on_ = !wasOn;
    level_ = on_ ? 1.0f : 0.0f;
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

void LightSwitcher::Update() {
    if (!fading_) return;
    const float target = on_ ? 1.0f : 0.0f;
    if (!SettingsStore::Current().reduceFlicker) {
        level_ = target;  // the setting went off mid-fade: show the state at once
    } else {
        // At 60 frames a second a step is about 0.056, roughly 18 frames in all. At 20 it would be
        // 0.167 and is capped at 0.1, so the fade takes ten frames or half a second.
        const float step = std::min(engine::Time::DeltaTime() / kFadeSeconds, kMaxStepPerFrame);
        // Clamping to the target makes level_ land on it exactly, which the comparison below needs
        // to end the fade.
        level_ = level_ < target ? std::min(level_ + step, target) : std::max(level_ - step, target);
    }
    ShowLevel();
    if (level_ != target) return;
    fading_ = false;
    if (!on_) {
        light->SetActive(false);
        if (emissionRenderer) emissionRenderer->Material(materialIndex).DisableKeyword("_EMISSION");
    }
}

void LightSwitcher::ShowLevel() {
    if (engine::Light* lamp = lamp_.Get()) lamp->intensity = fullIntensity_ * level_;
    if (emissionRenderer) {
        // The product scales alpha as well, so only its colour is used and alpha is set to 1.
        const glm::vec4 glow = emissionColor * level_;
        emissionRenderer->Material(materialIndex)
            .SetColor(emissionPropertyName, glm::vec4(glow.r, glow.g, glow.b, 1.0f));
    }
}
