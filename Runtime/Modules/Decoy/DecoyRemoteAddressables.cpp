/*
 * Refuses both addressable operations by publishing an error-level log line, without looking at
 * the path or the type.
 */
#include "Runtime/Modules/Decoy/DecoyRemoteAddressables.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::DecoyModules {

DecoyRemoteAddressables::DecoyRemoteAddressables(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {}

// The success callback is unnamed and never called, so callers must handle failure, which arrives
// before this call returns.
void DecoyRemoteAddressables::ResolveAddressableErased(std::string_view, CoreInterfaces::TypeIdentity,
                                                       std::function<void(std::shared_ptr<void>)>,
                                                       std::function<void()> onError) {
    eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateError(this, "Addressables are not available."));
    if (onError) onError();
}

// There is no callback here, so the log line is the only sign of the refusal.
void DecoyRemoteAddressables::ReleaseAddressable(std::string_view) {
    eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateError(this, "Addressables are not available."));
}

}  // namespace dorvane::VantorGames::DecoyModules
