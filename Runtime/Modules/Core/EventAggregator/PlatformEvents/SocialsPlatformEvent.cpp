/*
 * Defines the ready-made score table error event.
 */
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/SocialsPlatformEvent.h"

namespace dorvane::VantorGames::CoreModules {

// Built by a function that is not constexpr, so another source file's static initialiser must not
// rely on it being constructed yet.
const SocialsPlatformEvent SocialsPlatformEvent::scoreTableError =
    SocialsPlatformEvent::CreateBaseEvent(CoreInterfaces::EventSource::ScoreTable, CoreInterfaces::EventType::Error);

}  // namespace dorvane::VantorGames::CoreModules
