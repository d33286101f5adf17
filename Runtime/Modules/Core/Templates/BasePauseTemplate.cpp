/*
 * Keeps the set of sources that currently ask for a pause and turns changes in it into Pause and
 * Resume calls. Pause requests and ad events both end in Register, which then announces the
 * resulting state. Time and audio events go into buffers and reach the engine at once only while
 * no pause is active. Initialize must run before any event is handled, since Register publishes
 * through the aggregator.
 */
#include "Runtime/Modules/Core/Templates/BasePauseTemplate.h"

#include <string>
#include <utility>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Time.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PauseMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::CoreModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;

BasePauseTemplate::~BasePauseTemplate() {
    // Without Initialize there is no aggregator and nothing to unsubscribe.
    if (!eventAggregator) return;
    eventAggregator->Unsubscribe<PauseSharedEvent>(this);
    eventAggregator->Unsubscribe<AdsMasterEvent>(this);
    eventAggregator->Unsubscribe<TimeMasterEvent>(this);
    eventAggregator->Unsubscribe<AudioMasterEvent>(this);
}

void BasePauseTemplate::Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator) {
    eventAggregator = std::move(aggregator);
    // The current audio state is read before subscribing, so an audio event can only replace these
    // values and is never overwritten by them.
    audioPauseBuffer = engine::AudioListener::Pause();
    audioVolumeBuffer = engine::AudioListener::Volume();
    eventAggregator->Subscribe<PauseSharedEvent>(this);
    eventAggregator->Subscribe<AdsMasterEvent>(this);
    eventAggregator->Subscribe<TimeMasterEvent>(this);
    eventAggregator->Subscribe<AudioMasterEvent>(this);
}

void BasePauseTemplate::Register(EventSource eventSource, bool pauseValue) {
    // Taken before the set changes, so that Pause and Resume run only on a transition. If
    // Interstitial and WebDocumentPause both hold and Interstitial ends, one source remains and
    // nothing resumes; when WebDocumentPause ends too, the set is empty and Resume runs.
    const bool wasActive = IsPauseActive();
    if (pauseValue) {
        pauseSources.insert(eventSource);
        if (IsPauseActive() != wasActive) Pause();
    } else {
        pauseSources.erase(eventSource);
        if (pauseSources.empty() && wasActive) Resume();
    }
    // Published on every call, even when the active state did not change, because the set of
    // sources may have.
    eventAggregator->Publish(PauseMasterEvent(IsPauseActive(), pauseSources));
    eventAggregator->Publish(
        LoggerSharedEvent::CreateMessage(this, "Pause " + std::string(pauseValue ? "True" : "False") + " by " +
                                                   std::string(engine::EnumName(eventSource)) + ", there are " +
                                                   std::to_string(pauseSources.size()) + " sources."));
}

void BasePauseTemplate::OnEvent(PauseSharedEvent eventToHandle) {
    Register(eventToHandle.eventSource, eventToHandle.pauseValue);
}

void BasePauseTemplate::OnEvent(AdsMasterEvent eventToHandle) {
    if (eventToHandle.eventSource != EventSource::Interstitial && eventToHandle.eventSource != EventSource::Rewarded)
        return;
    // Other event types leave the sources alone, so an ad's pause request lasts until its Close or
    // Error.
    if (eventToHandle.eventType == EventType::Begin)
        Register(eventToHandle.eventSource, true);
    else if (eventToHandle.eventType == EventType::Close || eventToHandle.eventType == EventType::Error)
        Register(eventToHandle.eventSource, false);
}

void BasePauseTemplate::OnEvent(TimeMasterEvent eventToHandle) {
    // A scale of 0.5 that arrives during a pause is only stored, so it cannot set the game running
    // again.
    timeScaleBuffer = eventToHandle.scale;
    if (!IsPauseActive()) engine::Time::SetTimeScale(timeScaleBuffer);
}

void BasePauseTemplate::OnEvent(AudioMasterEvent eventToHandle) {
    audioPauseBuffer = eventToHandle.pause;
    audioVolumeBuffer = eventToHandle.volume;
    if (IsPauseActive()) return;
    engine::AudioListener::SetPause(audioPauseBuffer);
    engine::AudioListener::SetVolume(audioVolumeBuffer);
}

}  // namespace dorvane::VantorGames::CoreModules
