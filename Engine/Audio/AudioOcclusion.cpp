/*
 * Muffles spatial sources by what lies between them and the listener, spending a limited number of
 * rays per call. Update works in two passes over the enabled sources. The first continues from the
 * cursor kept between calls and stores raw ray results in each source's OcclusionState. The second
 * averages those results and moves the applied gains towards the mean, so a source that got no ray
 * this time still glides.
 */
#include "Engine/Audio/AudioOcclusion.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"

namespace engine {

// Gains multiply along the ray: two closed doors of {0.5, 0.15} leave {0.25, 0.0225}. Without a
// tracer or a hit the result stays {1, 1}.
OcclusionObstacle AudioOcclusion::Probe(const glm::vec3& listener, const glm::vec3& point, const GameObject* ignore) {
    std::array<OcclusionObstacle, kMaxObstacles> hits;
    const std::size_t count = tracer_ ? tracer_->Trace(listener, point, ignore, hits) : 0;
    OcclusionObstacle through;
    for (std::size_t i = 0; i < count; ++i) {
        through.gain *= hits[i].gain;
        through.gainHF *= hits[i].gainHF;
    }
    return through;
}

void AudioOcclusion::Update(const glm::vec3& listener, float deltaSeconds) {
    if (!tracer_) return;
    const std::vector<AudioSource*>& sources = AudioSource::AllEnabled();
    if (sources.empty()) return;

    // This frame's probes, continuing where the last frame stopped.
    const std::size_t budget = static_cast<std::size_t>(std::max(raysPerFrame, 0));
    std::size_t traced = 0;
    // The limit on visits ends the loop when no source is spatial and traced never grows. It also
    // keeps a probe from being repeated: 2 spatial sources use 6 rays of a budget of 12.
    for (std::size_t visited = 0; traced < budget && visited < sources.size() * AudioSource::OcclusionState::kProbes;
         ++visited) {
        // Wraps at the end and also covers a list that has shrunk since the last call.
        if (cursor_ >= sources.size()) cursor_ = 0;
        AudioSource& source = *sources[cursor_];
        AudioSource::OcclusionState& state = source.Occlusion();
        if (source.SpatialBlend() <= 0.0f) {
            ++cursor_;
            continue;
        }
        const glm::vec3 centre = source.transform().Position();
        glm::vec3 across = glm::cross(centre - listener, glm::vec3(0.0f, 1.0f, 0.0f));
        const float length = glm::length(across);
        // A source straight above or below the listener, or at the same spot, gives a cross
        // product near zero; the x axis replaces it to avoid dividing by zero.
        across = length > 1e-4f ? across / length : glm::vec3(1.0f, 0.0f, 0.0f);
        const int probe = state.nextProbe;
        const float side = probe == 0 ? 0.0f : (probe == 1 ? -probeSpread : probeSpread);
        const OcclusionObstacle through = Probe(listener, centre + across * side, &source.gameObject());
        state.probeGain[probe] = through.gain;
        state.probeGainHF[probe] = through.gainHF;
        state.tracedProbes = std::min(state.tracedProbes + 1, AudioSource::OcclusionState::kProbes);
        state.nextProbe = (probe + 1) % AudioSource::OcclusionState::kProbes;
        ++traced;
        // A source's probes go one after another, so a new source is known whole at once.
        if (state.nextProbe == 0) ++cursor_;
    }

    // With 0.08 s of smoothing, a 0.016 s frame covers a fifth of the remaining way. The cap at 1
    // keeps a long frame from overshooting.
    const float blend =
        smoothingSeconds > 0.0f ? std::min(1.0f, std::max(deltaSeconds, 0.0f) / smoothingSeconds) : 1.0f;
    for (AudioSource* source : sources) {
        AudioSource::OcclusionState& state = source->Occlusion();
        if (source->SpatialBlend() <= 0.0f || state.tracedProbes == 0) continue;
        float gain = 0.0f, gainHF = 0.0f;
        // Entries not traced yet still hold 1 and would pull the mean towards open, so they are
        // left out.
        for (int probe = 0; probe < state.tracedProbes; ++probe) {
            gain += state.probeGain[probe];
            gainHF += state.probeGainHF[probe];
        }
        gain /= static_cast<float>(state.tracedProbes);
        gainHF /= static_cast<float>(state.tracedProbes);
        // Until all its probes are known a source is taken as traced: it has not been heard
        // through anything yet, so there is nothing to glide from.
        if (!state.settled || blend >= 1.0f) {
            state.settled = state.tracedProbes == AudioSource::OcclusionState::kProbes;
            if (gain != state.gain || gainHF != state.gainHF) source->ApplyOcclusion(gain, gainHF);
            continue;
        }
        const float nextGain = state.gain + (gain - state.gain) * blend;
        const float nextGainHF = state.gainHF + (gainHF - state.gainHF) * blend;
        if (nextGain != state.gain || nextGainHF != state.gainHF) source->ApplyOcclusion(nextGain, nextGainHF);
    }
}

}  // namespace engine
