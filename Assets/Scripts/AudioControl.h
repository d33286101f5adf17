#pragma once
// The sound on/off button. The choice is saved under "sound" (absent means on) and written
// at once on every change and at every start; off sets the mixer's master parameter to
// -80 dB (silence), on to 0 dB. A stored value that is no boolean counts as absent, with a
// warning naming the container and the key; the next write replaces it.

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class AudioMixer;
class Image;
class Sprite;
}  // namespace engine

class AudioControl : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> audioOn;
    std::shared_ptr<engine::Sprite> audioOff;
    engine::Ref<engine::Image> audioButton;
    std::shared_ptr<engine::AudioMixer> mixer;    // the game's master mixer
    std::string mixerParameter = "MasterVolume";  // exposed, in decibels

    void VisitFields(engine::FieldVisitor& visitor) override;

    void ToggleSound();
    void OpenURL(const std::string& url);

    static constexpr const char* kSoundKey = "sound";
    // The stored choice, or `whenAbsent` when there is none or it cannot be read as a boolean.
    static bool StoredSoundOn(bool whenAbsent);
    static constexpr float kOnDecibels = 0.0f;
    static constexpr float kOffDecibels = -80.0f;

protected:
    void Start() override;

private:
    void SetAudio(bool isOn);
};
