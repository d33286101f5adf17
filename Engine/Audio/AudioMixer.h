#pragma once
// An audio mixer asset: a tree of groups rooted at "Master", and float parameters in
// decibels exposed by name (e.g. "MasterVolume") that set a group's attenuation.
// A voice routed to a group plays at voice volume x group gain (x every parent's gain)
// x listener volume. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// 10^(dB/20); -80 dB and below is silence (0), 0 dB is unity.
float DecibelsToGain(float decibels);

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& Name() const { return name_; }
    const AudioMixerGroup* Parent() const { return parent_; }  // null for Master

    float VolumeDecibels() const { return decibels_; }
    // How far the group is ducked now (0 or below, dB), besides its volume.
    float DuckDecibels() const { return duckDecibels_; }
    // Linear gain of this group times that of every parent (volumes and ducking); what a routed
    // voice is scaled by.
    float Gain() const;

    // The audio backend marks, each update, the groups that carry a playing sound (and their
    // parents); a ducking rule listens to its trigger group through this.
    void MarkSounding(std::uint64_t update) const;
    bool SoundingIn(std::uint64_t update) const { return soundingUpdate_ == update; }

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, const AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    std::string name_;
    const AudioMixerGroup* parent_;
    float decibels_ = 0.0f;
    float duckDecibels_ = 0.0f;
    mutable std::uint64_t soundingUpdate_ = 0;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // A mixer holding only its "Master" group, nothing exposed yet.
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& Name() const { return name_; }

    // Group handles share ownership of the mixer, so a voice routed to a group keeps the
    // mixer alive.
    std::shared_ptr<AudioMixerGroup> Master();
    // Throws ArgumentException for a duplicate name or a parent of another mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const AudioMixerGroup& parent);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);  // null when absent

    // Exposes the group's attenuation as `parameter`. Throws ArgumentException when the name
    // is already exposed or the group belongs to another mixer.
    void ExposeVolume(std::string parameter, const AudioMixerGroup& group);

    // Sets the exposed parameter, in decibels. A name that is not exposed logs a warning and
    // returns false; no volume changes then.
    bool SetFloat(std::string_view parameter, float decibels);
    // False (and `decibels` untouched) when the name is not exposed.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // While anything plays through `trigger` (or a group under it), `ducked` is lowered by
    // `decibels` (below 0), reached over attackSeconds and let go over releaseSeconds, as a
    // side-chained compressor would: the ambience steps back while a voice speaks. Throws
    // ArgumentException for a group of another mixer or a group ducked by itself.
    void AddDucking(const AudioMixerGroup& ducked, const AudioMixerGroup& trigger, float decibels, float attackSeconds,
                    float releaseSeconds);
    // Moves every rule's ducking by `deltaSeconds`, as the marks of `update` say. The backend
    // calls it through UpdateAllDucking.
    void UpdateDucking(std::uint64_t update, float deltaSeconds);
    // Every live mixer that has ducking rules.
    static void UpdateAllDucking(std::uint64_t update, float deltaSeconds);

private:
    struct Ducking {
        AudioMixerGroup* ducked;
        const AudioMixerGroup* trigger;
        float decibels;
        float attackSeconds;
        float releaseSeconds;
        float current = 0.0f;
    };

    struct Exposed {
        std::string parameter;
        AudioMixerGroup* group;
    };

    explicit AudioMixer(std::string name);
    AudioMixerGroup* OwnGroup(const AudioMixerGroup& group);
    const Exposed* FindExposed(std::string_view parameter) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // [0] is Master; addresses are stable
    std::vector<Exposed> exposed_;
    std::vector<Ducking> ducking_;
};

}  // namespace engine
