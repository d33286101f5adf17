#pragma once
// A score value from the web page: received by SocialsWrapper, which answers its pending
// GetScore callbacks.
// A value record with read-only properties.

#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

class ScorePlatformEvent {
public:
    ScorePlatformEvent(CoreInterfaces::EventType givenEventType, std::string_view givenScoreTag,
                       std::int32_t givenScoreValue)
        : eventType(givenEventType), scoreTag(givenScoreTag), scoreValue(givenScoreValue) {}

    CoreInterfaces::EventType EventType() const noexcept { return eventType; }
    const std::string& ScoreTag() const noexcept { return scoreTag; }
    std::int32_t ScoreValue() const noexcept { return scoreValue; }

    friend bool operator==(const ScorePlatformEvent&, const ScorePlatformEvent&) = default;

private:
    CoreInterfaces::EventType eventType;
    std::string scoreTag;
    std::int32_t scoreValue;
};

}  // namespace dorvane::VantorGames::CoreModules
