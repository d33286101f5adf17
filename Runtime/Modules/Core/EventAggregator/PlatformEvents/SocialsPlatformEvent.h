#pragma once
// A social-service answer: published by DecoySocials' score and table requests and by the web
// page; nobody receives it in this system.
// A value record; `scoreTable` is shared (a table is read-only), empty when none.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"
#include "Runtime/Interfaces/Socials/IScoreTable.h"

namespace dorvane::VantorGames::CoreModules {

struct SocialsPlatformEvent {
    const CoreInterfaces::EventSource eventSource;
    const CoreInterfaces::EventType eventType;
    const std::string eventValue;
    const std::int32_t scoreValue;
    const std::shared_ptr<Interfaces::IScoreTable> scoreTable;

    // Note the argument order: the table comes before the score.
    SocialsPlatformEvent(CoreInterfaces::EventSource givenEventSource, CoreInterfaces::EventType givenEventType,
                         std::string_view givenEventValue, std::shared_ptr<Interfaces::IScoreTable> givenScoreTable,
                         std::int32_t givenScoreValue)
        : eventSource(givenEventSource),
          eventType(givenEventType),
          eventValue(givenEventValue),
          scoreValue(givenScoreValue),
          scoreTable(std::move(givenScoreTable)) {}

    // Empty text, no table, score 0.
    static SocialsPlatformEvent CreateBaseEvent(CoreInterfaces::EventSource eventSource,
                                                CoreInterfaces::EventType eventType) {
        return SocialsPlatformEvent(eventSource, eventType, std::string_view(), nullptr, 0);
    }
    // No table, score 0.
    static SocialsPlatformEvent CreateStringEvent(CoreInterfaces::EventSource eventSource,
                                                  CoreInterfaces::EventType eventType, std::string_view eventValue) {
        return SocialsPlatformEvent(eventSource, eventType, eventValue, nullptr, 0);
    }
    // Empty text, no table.
    static SocialsPlatformEvent CreateScoreEvent(CoreInterfaces::EventSource eventSource,
                                                 CoreInterfaces::EventType eventType, std::int32_t scoreValue) {
        return SocialsPlatformEvent(eventSource, eventType, std::string_view(), nullptr, scoreValue);
    }
    static SocialsPlatformEvent CreateScoreTableEvent(CoreInterfaces::EventSource eventSource,
                                                      CoreInterfaces::EventType eventType, std::string_view eventValue,
                                                      std::shared_ptr<Interfaces::IScoreTable> scoreTable,
                                                      std::int32_t scoreValue) {
        return SocialsPlatformEvent(eventSource, eventType, eventValue, std::move(scoreTable), scoreValue);
    }

    // Ready-made instance: (ScoreTable, Error), empty text, score 0, no table.
    static const SocialsPlatformEvent scoreTableError;

    friend bool operator==(const SocialsPlatformEvent&, const SocialsPlatformEvent&) = default;
};

}  // namespace dorvane::VantorGames::CoreModules
