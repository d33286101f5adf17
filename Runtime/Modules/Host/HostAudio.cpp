/*
 * Keeps the requested volume and pause flag and publishes both after either changes. The listener
 * is only read, at construction; the setters leave applying the values to whoever handles
 * AudioMasterEvent.
 */
#include "Runtime/Modules/Host/HostAudio.h"

#include <utility>

#include "Engine/Audio/AudioListener.h"
#include "Runtime/Modules/Common/TextFormat.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AudioMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::HostModules {

using CoreModules::AudioMasterEvent;
using CoreModules::LoggerSharedEvent;

HostAudio::HostAudio(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {
    // Starting from the listener's state keeps the first event right for the value not being set:
    // with volume 0.5, SetPause(true) publishes 0.5 and true.
    volume = engine::AudioListener::Volume();
    pause = engine::AudioListener::Pause();
}

// The value is passed on as given, with no clamping.
void HostAudio::SetVolume(float value) {
    volume = value;
    eventAggregator->Publish(
        LoggerSharedEvent::CreateMessage(this, "Audio volume set to " + CommonModules::FloatText(value) + "."));
    eventAggregator->Publish(AudioMasterEvent(volume, pause));
}

void HostAudio::SetPause(bool value) {
    pause = value;
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(
        this, std::string("Audio pause set to ") + CommonModules::BoolText(value) + "."));
    eventAggregator->Publish(AudioMasterEvent(volume, pause));
}

}  // namespace dorvane::VantorGames::HostModules
