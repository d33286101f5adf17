/*
 * Counts down a random pause in game time and, when it runs out, draws the next pause, moves the
 * object to a random spot and plays a random clip there.
 */
#include "Assets/Scripts/HouseCreaks.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

void HouseCreaks::VisitFields(engine::FieldVisitor& v) {
    v.Field("clips", clips);
    v.Field("spots", spots);
    v.Field("minInterval", minInterval);
    v.Field("maxInterval", maxInterval);
    v.Field("audioSource", audioSource);
}

void HouseCreaks::Start() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    Schedule();
}

void HouseCreaks::Schedule() {
    // A zero or negative pause would creak every frame.
    const float lo = std::max(minInterval, 0.5f);
    // The upper bound is lifted to lo when it is smaller: 8 and 5 give a pause of exactly 8
    // seconds, 0 and 0.2 give 0.5.
    untilNext_ = engine::Random::Range(lo, std::max(maxInterval, lo));
}

void HouseCreaks::Update() {
    untilNext_ -= engine::Time::DeltaTime();
    if (untilNext_ > 0.0f) return;
    // Drawing the next pause before the checks makes a missing clip list or source wait a full
    // pause too, instead of coming back here each frame.
    Schedule();
    if (clips.empty() || !audioSource) return;
    if (!spots.empty())
        transform().SetPosition(
            spots[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spots.size())))]);
    // The size is passed as the upper bound, so this relies on the integer Range leaving that
    // bound out.
    const auto& clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (clip) audioSource->PlayOneShot(clip);
}
