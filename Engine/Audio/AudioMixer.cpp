#include "Engine/Audio/AudioMixer.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kSilenceDecibels = -80.0f;
}

float DecibelsToGain(float decibels) {
    if (decibels <= kSilenceDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = DecibelsToGain(decibels_);
    for (const AudioMixerGroup* group = parent_; group != nullptr; group = group->parent_) {
        gain *= DecibelsToGain(group->decibels_);
    }
    return gain;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr)));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Master() {
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), groups_.front().get());
}

AudioMixerGroup* AudioMixer::OwnGroup(const AudioMixerGroup& group) {
    for (auto& own : groups_) {
        if (own.get() == &group) return own.get();
    }
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, const AudioMixerGroup& parent) {
    AudioMixerGroup* ownParent = OwnGroup(parent);
    if (ownParent == nullptr) {
        throw ArgumentException("AudioMixer '" + name_ + "': parent group '" + parent.Name() +
                                "' belongs to another mixer.");
    }
    if (FindGroup(name)) {
        throw ArgumentException("AudioMixer '" + name_ + "': group '" + name + "' already exists.");
    }
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), ownParent)));
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), groups_.back().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (auto& group : groups_) {
        if (group->Name() == name) return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group.get());
    }
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, const AudioMixerGroup& group) {
    AudioMixerGroup* own = OwnGroup(group);
    if (own == nullptr) {
        throw ArgumentException("AudioMixer '" + name_ + "': group '" + group.Name() +
                                "' belongs to another mixer.");
    }
    if (FindExposed(parameter) != nullptr) {
        throw ArgumentException("AudioMixer '" + name_ + "': parameter '" + parameter + "' is already exposed.");
    }
    exposed_.push_back({std::move(parameter), own});
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const auto& exposed : exposed_) {
        if (exposed.parameter == parameter) return &exposed;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Exposed* exposed = FindExposed(parameter);
    if (exposed == nullptr) {
        Log::Warning("AudioMixer '" + name_ + "': exposed parameter '" + std::string(parameter) + "' not found.");
        return false;
    }
    exposed->group->decibels_ = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Exposed* exposed = FindExposed(parameter);
    if (exposed == nullptr) return false;
    decibels = exposed->group->decibels_;
    return true;
}

}  // namespace engine
