/*
 * Registers two handlers with the event dispatcher and republishes their notifications as
 * PauseSharedEvent, each under its own source.
 */
#include "Runtime/Modules/Host/HostPauseEvents.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"

namespace dorvane::VantorGames::HostModules {

using CoreInterfaces::EventSource;
using CoreModules::PauseSharedEvent;

HostPauseEvents::HostPauseEvents(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                                 std::shared_ptr<CoreInterfaces::IEventDispatcher> dispatcher)
    : eventAggregator(std::move(aggregator)),
      eventDispatcher(std::move(dispatcher)),
      focusHandler([this](bool focus) { FocusChanged(focus); }),
      pauseHandler([this](bool pause) { PauseChanged(pause); }) {
    eventDispatcher->AddFocusSwitched(focusHandler);
    eventDispatcher->AddPauseSwitched(pauseHandler);
}

HostPauseEvents::~HostPauseEvents() {
    eventDispatcher->RemoveFocusSwitched(focusHandler);
    eventDispatcher->RemovePauseSwitched(pauseHandler);
}

void HostPauseEvents::FocusChanged(bool focus) {
    // The flag is inverted because having focus means no pause: focus false becomes a request of
    // true. PauseChanged passes its flag on unchanged.
    eventAggregator->Publish(PauseSharedEvent(EventSource::ApplicationFocus, !focus));
}

void HostPauseEvents::PauseChanged(bool pause) {
    eventAggregator->Publish(PauseSharedEvent(EventSource::ApplicationPause, pause));
}

}  // namespace dorvane::VantorGames::HostModules
