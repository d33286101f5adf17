#include "Assets/Scripts/AudioControl.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Runtime/Master/VantorSDK.h"

using dorvane::VantorGames::VantorSDK;

void AudioControl::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("audioOn", audioOn);
    visitor.Field("audioOff", audioOff);
    visitor.Field("audioButton", audioButton);
    visitor.Field("mixer", mixer);
    visitor.Field("mixerParameter", mixerParameter);
}

void AudioControl::Start() {
    engine::Application::SetTargetFrameRate(60);
    bool soundOn = true;
    if (VantorSDK::Prefs()->HasKey(kSoundKey)) soundOn = VantorSDK::Prefs()->GetBool(kSoundKey, false);
    SetAudio(soundOn);
}

void AudioControl::ToggleSound() {
    const bool newState = !VantorSDK::Prefs()->GetBool(kSoundKey, true);
    SetAudio(newState);
    VantorSDK::Prefs()->SetBool(kSoundKey, newState, true);
}

void AudioControl::SetAudio(bool isOn) {
    audioButton->SetSprite(isOn ? audioOn : audioOff);
    if (!mixer) throw engine::NullReferenceException("AudioControl has no mixer.");
    mixer->SetFloat(mixerParameter, isOn ? kOnDecibels : kOffDecibels);
    VantorSDK::Prefs()->SetBool(kSoundKey, isOn, true);
}

void AudioControl::OpenURL(std::string a) { engine::Application::OpenURL(a); }
