#pragma once
// The house settling: now and then one of `clips` plays through the own object's AudioSource,
// after a pause drawn between `minInterval` and `maxInterval` seconds of game time, from one
// of `spots` (world positions) picked at random. A clip list that is empty plays nothing.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class HouseCreaks : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    std::vector<glm::vec3> spots;                  // empty: the object stays where it is
    float minInterval = 8.0f;                      // seconds
    float maxInterval = 20.0f;                     // seconds, at least minInterval
    engine::Ref<engine::AudioSource> audioSource;  // the own object's, taken at start

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Seconds until the next creak.
    float TimeToNext() const { return untilNext_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Schedule();
    float untilNext_ = 0.0f;
};
