#pragma once
// The SDK's logger module (namespace CoreInterfaces). Each level has
// a text-source and an object-source form, in that order; the object form uses the short name
// of the object's class as the source. Modules do not call this directly: they publish
// LoggerSharedEvent, which the engine-backed logger receives.

#include <string_view>

#include "Runtime/CoreInterfaces/SourceObject.h"

namespace dorvane::VantorGames::CoreInterfaces {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Message(std::string_view source, std::string_view message) = 0;
    virtual void Message(SourceObject sourceObject, std::string_view message) = 0;
    virtual void Warning(std::string_view source, std::string_view message) = 0;
    virtual void Warning(SourceObject sourceObject, std::string_view message) = 0;
    virtual void Error(std::string_view source, std::string_view message) = 0;
    virtual void Error(SourceObject sourceObject, std::string_view message) = 0;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
