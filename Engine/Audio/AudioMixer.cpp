/*
 * Turns the decibels along a group's parent chain into one linear gain, and moves ducking rules
 * over time. For each update the sounding marks come first, then UpdateAllDucking with the same
 * update number; it steps the rules and stores the result in the ducked groups, where Gain() picks
 * it up. Callers hand in const groups, and the mixer finds its own mutable pointer by comparing
 * addresses, which also tells it when a group belongs to another mixer.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kSilenceDecibels = -80.0f;
}

float DecibelsToGain(float decibels) {
    // The cutoff makes the bottom of the scale true silence, where the formula would still give
    // 0.0001 at -80 dB. Above it, -20 dB gives 0.1 and -6 dB about 0.5.
    if (decibels <= kSilenceDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // A group at -6 dB under a Master at -6 dB comes out at about 0.25. The cutoff applies to each
    // group by itself, so one group at -80 dB silences everything below it.
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent_) {
        gain *= DecibelsToGain(group->decibels_);
        if (group->duckDecibels_ < 0.0f) gain *= DecibelsToGain(group->duckDecibels_);
    }
    return gain;
}

void AudioMixerGroup::MarkSounding(std::uint64_t update) const {
    // Stops at the first group already marked for this update, because the walk that marked it
    // went on to its parents. Marks start at 0, so update numbers must start above 0 for an
    // unmarked group to count as quiet.
    for (const AudioMixerGroup* group = this; group != nullptr && group->soundingUpdate_ != update;
         group = group->parent_)
        group->soundingUpdate_ = update;
}

namespace {
// Mixers with ducking rules, so the backend can move them without knowing the assets.
std::vector<std::weak_ptr<AudioMixer>>& DuckingMixers() {
    static std::vector<std::weak_ptr<AudioMixer>> mixers;
    return mixers;
}
}  // namespace

void AudioMixer::AddDucking(const AudioMixerGroup& ducked, const AudioMixerGroup& trigger, float decibels,
                            float attackSeconds, float releaseSeconds) {
    AudioMixerGroup* own = OwnGroup(ducked);
    AudioMixerGroup* by = OwnGroup(trigger);
    if (own == nullptr || by == nullptr)
        throw ArgumentException("AudioMixer '" + name_ + "': a ducking rule names a group of another mixer.");
    if (own == by)
        throw ArgumentException("AudioMixer '" + name_ + "': group '" + own->Name() + "' cannot duck itself.");
    // Registered once, with the first rule; the weak pointer does not keep the mixer alive.
    if (ducking_.empty()) DuckingMixers().push_back(weak_from_this());
    // A positive depth becomes 0, so a rule can only lower a group, and a negative time becomes 0,
    // which means at once.
    ducking_.push_back(
        {own, by, std::min(decibels, 0.0f), std::max(attackSeconds, 0.0f), std::max(releaseSeconds, 0.0f)});
}

void AudioMixer::UpdateDucking(std::uint64_t update, float deltaSeconds) {
    const float dt = std::max(deltaSeconds, 0.0f);
    for (Ducking& rule : ducking_) {
        const bool active = rule.trigger->SoundingIn(update);
        const float target = active ? rule.decibels : 0.0f;
        const float seconds = active ? rule.attackSeconds : rule.releaseSeconds;
        // Linear in decibels: an even fade to the ear.
        const float step = seconds > 0.0f ? -rule.decibels * dt / seconds : -rule.decibels;
        // max and min stop the move exactly at the target. With -12 dB, an attack of 0.2 s and
        // updates of 0.05 s, the step is 3 dB and current runs 0, -3, -6, -9, -12. With a time of
        // 0 the step is the whole depth, done in one update.
        rule.current =
            rule.current > target ? std::max(target, rule.current - step) : std::min(target, rule.current + step);
    }
    // Several rules may duck the same group, so all are reset before any is applied. The deepest
    // one wins and they do not add up: -6 and -10 dB give -10 dB.
    for (Ducking& rule : ducking_) rule.ducked->duckDecibels_ = 0.0f;
    for (Ducking& rule : ducking_) rule.ducked->duckDecibels_ = std::min(rule.ducked->duckDecibels_, rule.current);
}

void AudioMixer::UpdateAllDucking(std::uint64_t update, float deltaSeconds) {
    auto& mixers = DuckingMixers();
    for (std::size_t i = 0; i < mixers.size();) {
        if (auto mixer = mixers[i].lock()) {
            mixer->UpdateDucking(update, deltaSeconds);
            ++i;
        } else {
            // The index stays put, as the next entry has moved into this place.
            mixers.erase(mixers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr)));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // The constructor is private, so std::make_shared cannot call it.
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
    // A parent must already be in this mixer and is not changed later, so the tree has no cycles
    // and the walks up parent_ end.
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
        throw ArgumentException("AudioMixer '" + name_ + "': group '" + group.Name() + "' belongs to another mixer.");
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
    // Stored without a clamp: above 0 dB the group is amplified.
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
