#pragma once
// A log record. Nearly every module publishes it; the engine-backed logger writes it
// to the engine log as "source: message" at the level of `eventType` (Message, Warning, Error).
//
// The object forms take the short class name of the object ("HostAudio" for a HostAudio) as
// the source and throw engine::NullReferenceException for a null object, before anything is
// published; the text forms take the text unchanged.

#include <string>
#include <string_view>

#include "Runtime/CoreInterfaces/EventType.h"
#include "Runtime/CoreInterfaces/SourceObject.h"

namespace dorvane::VantorGames::CoreModules {

struct LoggerSharedEvent {
    const std::string sourceName;
    const CoreInterfaces::EventType eventType;
    const std::string message;

    LoggerSharedEvent(std::string_view givenSourceName, CoreInterfaces::EventType givenEventType,
                      std::string_view givenMessage)
        : sourceName(givenSourceName), eventType(givenEventType), message(givenMessage) {}

    static LoggerSharedEvent CreateMessage(CoreInterfaces::SourceObject sourceObject, std::string_view message) {
        return LoggerSharedEvent(sourceObject.ShortName(), CoreInterfaces::EventType::Message, message);
    }
    static LoggerSharedEvent CreateMessage(std::string_view sourceName, std::string_view message) {
        return LoggerSharedEvent(sourceName, CoreInterfaces::EventType::Message, message);
    }
    static LoggerSharedEvent CreateWarning(CoreInterfaces::SourceObject sourceObject, std::string_view message) {
        return LoggerSharedEvent(sourceObject.ShortName(), CoreInterfaces::EventType::Warning, message);
    }
    static LoggerSharedEvent CreateWarning(std::string_view sourceName, std::string_view message) {
        return LoggerSharedEvent(sourceName, CoreInterfaces::EventType::Warning, message);
    }
    static LoggerSharedEvent CreateError(CoreInterfaces::SourceObject sourceObject, std::string_view message) {
        return LoggerSharedEvent(sourceObject.ShortName(), CoreInterfaces::EventType::Error, message);
    }
    static LoggerSharedEvent CreateError(std::string_view sourceName, std::string_view message) {
        return LoggerSharedEvent(sourceName, CoreInterfaces::EventType::Error, message);
    }

    friend bool operator==(const LoggerSharedEvent&, const LoggerSharedEvent&) = default;
};

}  // namespace dorvane::VantorGames::CoreModules
