#pragma once
// The pause control's shared behaviour, a data asset. Any module asks for a pause by publishing
// PauseSharedEvent with its own EventSource; the game stays paused while at least one source
// holds a request. Pause() runs once when the first source arrives and Resume() once when the
// last one leaves; every request, changed or not, publishes PauseMasterEvent and logs
// "Pause {0} by {1}, there are {2} sources.".
//
// The buffers keep what the game last asked for (time scale, listener volume and pause, through
// TimeMasterEvent and AudioMasterEvent): applied to the engine at once while running, held
// while paused, so a pause never loses them. Ads begin/close/error of interstitials and
// rewarded ads pause and resume too.
//
// Initialize once (the composition root does) before anything publishes; main thread only.

#include <cstddef>
#include <memory>

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Fields.h"
#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IPauseTemplate.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/CoreInterfaces/PauseSources.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AudioMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"

namespace dorvane::VantorGames::CoreModules {

class BasePauseTemplate : public engine::DataAsset,
                          public CoreInterfaces::IPauseTemplate,
                          public CoreInterfaces::ISubscriber<PauseSharedEvent>,
                          public CoreInterfaces::ISubscriber<AdsMasterEvent>,
                          public CoreInterfaces::ISubscriber<TimeMasterEvent>,
                          public CoreInterfaces::ISubscriber<AudioMasterEvent> {
public:
    ~BasePauseTemplate() override;

    // Keeps the aggregator, copies the listener's current pause state and volume into the
    // buffers, and subscribes to PauseSharedEvent, AdsMasterEvent, TimeMasterEvent and
    // AudioMasterEvent, in that order.
    void Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    void Register(CoreInterfaces::EventSource eventSource, bool pauseValue);

    void OnEvent(PauseSharedEvent eventToHandle) override;
    void OnEvent(AdsMasterEvent eventToHandle) override;
    void OnEvent(TimeMasterEvent eventToHandle) override;
    void OnEvent(AudioMasterEvent eventToHandle) override;

    bool IsPauseActive() const noexcept { return !pauseSources.empty(); }
    const CoreInterfaces::PauseSources& PauseSources() const noexcept { return pauseSources; }

    bool AudioPauseBuffer() const noexcept { return audioPauseBuffer; }
    void SetAudioPauseBuffer(bool value) noexcept { audioPauseBuffer = value; }
    float AudioVolumeBuffer() const noexcept { return audioVolumeBuffer; }
    void SetAudioVolumeBuffer(float value) noexcept { audioVolumeBuffer = value; }
    float TimeScaleBuffer() const noexcept { return timeScaleBuffer; }
    void SetTimeScaleBuffer(float value) noexcept { timeScaleBuffer = value; }

    // Slots 1 and 2; the base does nothing.
    virtual void Pause() {}
    virtual void Resume() {}

    void VisitFields(engine::FieldVisitor& visitor) override {
        visitor.Field("audioPauseBuffer", audioPauseBuffer);
        visitor.Field("audioVolumeBuffer", audioVolumeBuffer);
        visitor.Field("timeScaleBuffer", timeScaleBuffer);
    }

protected:
    bool audioPauseBuffer = false;
    float audioVolumeBuffer = 1.0f;
    float timeScaleBuffer = 1.0f;
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    CoreInterfaces::PauseSources pauseSources;
};

}  // namespace dorvane::VantorGames::CoreModules
