/*
 * Keeps the sound button's sprite, the mixer level and the stored choice in step. Start and
 * ToggleSound both read the choice from the store, since the component holds no copy, and pass the
 * result through SetAudio, which applies and saves it.
 */
#include "Assets/Scripts/AudioControl.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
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

bool AudioControl::StoredSoundOn(bool whenAbsent) {
    try {
        // Both conversion failures fall through to the warning below and give `whenAbsent`; an
        // exception of another type passes on to the caller.
        return VantorSDK::Prefs()->GetBool(kSoundKey, whenAbsent);
    } catch (const engine::FormatException&) {
    } catch (const engine::OverflowException&) {}
    // One unreadable value must not stop the game; the rest of the store is untouched.
    engine::Log::Warning(std::string("The stored value \"") + kSoundKey +
                         "\" in the container \"json-data\" is not a boolean; it is ignored.");
    return whenAbsent;
}

void AudioControl::Start() {
    // The frame rate target applies to the whole application, not only to this button.
    engine::Application::SetTargetFrameRate(60);
    SetAudio(StoredSoundOn(true));
}

void AudioControl::ToggleSound() {
    // An absent or unreadable value counts as on, so the first press then turns the sound off:
    // true becomes false, and the mixer goes to -80 dB.
    const bool newState = !StoredSoundOn(true);
    SetAudio(newState);
    VantorSDK::Prefs()->SetBool(kSoundKey, newState, true);
}

void AudioControl::SetAudio(bool isOn) {
    audioButton->SetSprite(isOn ? audioOn : audioOff);
    // Throwing before the save leaves the stored choice as it was, although the sprite has already
    // changed.
    if (!mixer) throw engine::NullReferenceException("AudioControl has no mixer.");
    mixer->SetFloat(mixerParameter, isOn ? kOnDecibels : kOffDecibels);
    VantorSDK::Prefs()->SetBool(kSoundKey, isOn, true);
}

void AudioControl::OpenURL(const std::string& url) { engine::Application::OpenURL(url); }
