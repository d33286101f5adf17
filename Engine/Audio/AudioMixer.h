#pragma once
// An audio mixer asset: a tree of groups rooted at "Master", and float parameters in
// decibels exposed by name (e.g. "MasterVolume") that set a group's attenuation.
// A voice routed to a group plays at voice volume x group gain (x every parent's gain)
// x listener volume. Main thread only.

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
    // Linear gain of this group times that of every parent; what a routed voice is scaled by.
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, const AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    std::string name_;
    const AudioMixerGroup* parent_;
    float decibels_ = 0.0f;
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

private:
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
};

}  // namespace engine
