#pragma once
// A leaderboard answer from the web page (its value: a JSON array of PlayerScore objects):
// received by SocialsWrapper, which answers its pending GetScoreTable callbacks.
// A value record with read-only properties.

#include <string>
#include <string_view>

#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

class ScoreTablePlatformEvent {
public:
    ScoreTablePlatformEvent(CoreInterfaces::EventType givenEventType, std::string_view givenEventValue)
        : eventType(givenEventType), eventValue(givenEventValue) {}

    CoreInterfaces::EventType EventType() const noexcept { return eventType; }
    const std::string& EventValue() const noexcept { return eventValue; }

    friend bool operator==(const ScoreTablePlatformEvent&, const ScoreTablePlatformEvent&) = default;

private:
    CoreInterfaces::EventType eventType;
    std::string eventValue;
};

}  // namespace dorvane::VantorGames::CoreModules
