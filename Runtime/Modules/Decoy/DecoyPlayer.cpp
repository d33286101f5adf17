/*
 * Answers an authorization request at once with a log line and then the failure callback, both
 * inside the call.
 */
#include "Runtime/Modules/Decoy/DecoyPlayer.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::DecoyModules {

DecoyPlayer::DecoyPlayer(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {}

void DecoyPlayer::InvokeAuthorization(std::function<void()> /*onSuccess: never called*/,
                                      std::function<void()> onError) {
    eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(this, "InvokeAuthorization is called."));
    // An empty callback is skipped, since calling it would throw; the log line is then the only
    // trace.
    if (onError) onError();
}

}  // namespace dorvane::VantorGames::DecoyModules
