/*
 * Switches a spot light on a key press or a button click and tells the animator whether a movement
 * key is held. Start looks up the animator, light and audio source that the later calls use, and
 * subscribes to the button on mobile devices only.
 */
#include "Assets/Scripts/horrorFlashlightBasic.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Light.h"
#include "Engine/UI/Animator.h"
#include "Engine/UI/Button.h"
#include "Runtime/Master/VantorSDK.h"

void horrorFlashlightBasic::VisitFields(engine::FieldVisitor& v) {
    v.Field("isWalking", isWalking);
    v.Field("turnedOn", turnedOn);
    v.Field("light", light);
    v.Field("anim", anim);
    v.Field("audio", audio);
    v.Field("spotlight", spotlight);
    v.Field("flashlightButton", flashlightButton);
}

void horrorFlashlightBasic::Start() {
    if (flashlightButton) {
        if (dorvane::VantorGames::VantorSDK::Device()->IsMobile()) {
            flashlightButton->gameObject().SetActive(true);
            // The listener captures this, so the connection is stored in the component instead of
            // being dropped.
            buttonClicked_ = flashlightButton->OnClick().AddListener([this] { ToggleFlashlight(); });
        } else {
            flashlightButton->gameObject().SetActive(false);
        }
    }
    anim = GetComponent<engine::Animator>();
    if (light) spotlight = light->GetComponent<engine::Light>();
    audio = GetComponent<engine::AudioSource>();
}

void horrorFlashlightBasic::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::F)) ToggleFlashlight();
    isWalking = Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::A) ||
                Input::GetKey(KeyCode::D);
    if (anim) anim->SetBool("walking", isWalking);
}

void horrorFlashlightBasic::ToggleFlashlight() {
    // turnedOn still holds the old state here, so its negation is the wanted one; flipping it
    // before this line would invert the light.
    if (spotlight) spotlight->SetEnabled(!turnedOn);
    if (anim) anim->SetTrigger("on-off");
    turnedOn = !turnedOn;
    audio->Play();
}
