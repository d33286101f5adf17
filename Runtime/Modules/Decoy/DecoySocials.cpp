/*
 * Stores scores through the wrapper's prefs and answers score queries with fixed success events.
 */
#include "Runtime/Modules/Decoy/DecoySocials.h"

#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/SocialsPlatformEvent.h"

namespace dorvane::VantorGames::DecoyModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreModules::SocialsPlatformEvent;

void DecoySocials::SetScoreExtern(std::string_view scoreTag, std::int32_t scoreValue) {
    prefs->SetInt(scoreTag, scoreValue, true);
}

// The tag is not read and prefs are not consulted: after storing 50, the event still carries 0.
void DecoySocials::GetScoreExtern(std::string_view) {
    eventAggregator->Publish(SocialsPlatformEvent::CreateScoreEvent(EventSource::ScoreValue, EventType::Success, 0));
}

// The event carries only source and type, whatever range was asked for.
void DecoySocials::GetScoreTableExtern(std::string_view, std::int32_t, bool, std::int32_t) {
    eventAggregator->Publish(SocialsPlatformEvent::CreateBaseEvent(EventSource::ScoreTable, EventType::Success));
}

}  // namespace dorvane::VantorGames::DecoyModules
