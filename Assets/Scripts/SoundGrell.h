#pragma once
// The creature's sounds, played as one-shots; scene events (buttons, animation events) call
// the two operations.

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SoundGrell : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> grellSound;
    std::shared_ptr<const engine::AudioClip> stopGrell;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void PlayGrellSound();
    void StopGrellSound();
};
