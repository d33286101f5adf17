// The three simulated analytics parts: DecoyGameReady, DecoyEventsReporter,
// DecoyGameplayReporter (one small definition each).

#include <string>
#include <utility>

#include "Engine/Core/EnumNames.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Decoy/DecoyEventsReporter.h"
#include "Runtime/Modules/Decoy/DecoyGameReady.h"
#include "Runtime/Modules/Decoy/DecoyGameplayReporter.h"

namespace dorvane::VantorGames::DecoyModules {

using CoreModules::LoggerSharedEvent;

// The aggregator is used later without a null check, so it must not be null; the same holds for
// the other two classes here.
DecoyGameReady::DecoyGameReady(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {}

// Keeps no record of earlier calls, so a repeated call logs again.
void DecoyGameReady::GameIsReady() {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(this, "GameIsReady called."));
}

DecoyEventsReporter::DecoyEventsReporter(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {}

void DecoyEventsReporter::Report(std::string_view eventName) {
    // The view is copied into a std::string because + does not join a literal and a string_view.
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(this, "Report " + std::string(eventName) + " called."));
}

// The name \"level\" with status Start gives \"Report level with status Start called.\"
void DecoyEventsReporter::Report(std::string_view eventName, Interfaces::EventStatus eventStatus) {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(
        this, "Report " + std::string(eventName) + " with status " + engine::EnumName(eventStatus) + " called."));
}

// The JSON parameter is unnamed and unread, so its contents never reach the log; an empty or
// malformed set of parameters gives the same line as a full one.
void DecoyEventsReporter::Report(std::string_view eventName, const nlohmann::json&) {
    eventAggregator->Publish(
        LoggerSharedEvent::CreateMessage(this, "Report " + std::string(eventName) + " with dictionary called."));
}

DecoyGameplayReporter::DecoyGameplayReporter(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {}

// Start and stop are not paired: no state is kept, so a second start, or a stop without a start,
// just logs its own line.
void DecoyGameplayReporter::GameplayStart() {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(this, "GameplayStart called."));
}

void DecoyGameplayReporter::GameplayStop() {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(this, "GameplayStop called."));
}

}  // namespace dorvane::VantorGames::DecoyModules
