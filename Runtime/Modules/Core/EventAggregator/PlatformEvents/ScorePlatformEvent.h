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
    ScorePlatformEvent(CoreInterfaces::EventType eventType, std::string_view scoreTag, std::int32_t scoreValue)
        : eventType(eventType), scoreTag(scoreTag), scoreValue(scoreValue) {}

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
