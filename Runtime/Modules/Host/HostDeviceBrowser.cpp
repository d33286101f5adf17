/*
 * Announces an address on the event aggregator as a log message, then hands it to the engine to
 * open.
 */
#include "Runtime/Modules/Host/HostDeviceBrowser.h"

#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::HostModules {

HostDeviceBrowser::HostDeviceBrowser(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {}

void HostDeviceBrowser::OpenURL(std::string_view targetURL) {
    eventAggregator->Publish(
        CoreModules::LoggerSharedEvent::CreateMessage(this, "Open URL " + std::string(targetURL) + "."));
    // The view is copied into a string of its own, since a string_view need not end in a null
    // character.
    engine::Application::OpenURL(std::string(targetURL));
}

}  // namespace dorvane::VantorGames::HostModules
