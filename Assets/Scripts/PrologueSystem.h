#pragma once
// The prologue slide show. Each slide fades in over 1 s of game time (so a pause freezes the
// fade) with its sound, then its caption fades in, then the slide holds for 4 s of real time.
// After the last slide the start button appears. It starts itself with the scene.

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class PrologueSystem : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> listPrologue;  // slides, each with a UI Image
    std::vector<engine::Ref<engine::GameObject>> listText;      // captions, index-aligned, each with a UI Text
    engine::Ref<engine::GameObject> buttonStart;
    std::vector<std::shared_ptr<const engine::AudioClip>> prologueSounds;  // index-aligned; may be shorter
    engine::Ref<engine::AudioSource> audioSource;                          // the own object's; added when missing

    void VisitFields(engine::FieldVisitor& visitor) override;

    static constexpr float kStartDelaySeconds = 0.5f;  // real time
    static constexpr float kFadeSeconds = 1.0f;        // game time
    static constexpr float kHoldSeconds = 4.0f;        // real time

protected:
    void Start() override;

private:
    engine::Routine PrologueLevel();
};
