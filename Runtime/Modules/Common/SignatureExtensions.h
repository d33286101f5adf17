#pragma once
// A date-time as a compact signature text: "yy:MM:dd:HH:mm:ss:fff" (two-digit year,
// month, day, 24-hour hour, minutes, seconds, milliseconds), e.g. "24:03:07:09:05:02:045".

#include <chrono>
#include <string>

#include "Runtime/CoreInterfaces/DateTime.h"

namespace dorvane::VantorGames::CommonModules {

class SignatureExtensions {
public:
    SignatureExtensions() = delete;

    // The instant shown in the device's local time zone.
    static std::string ToSignature(CoreInterfaces::DateTime dateTime);
    // A local date-time as it stands (no zone conversion).
    static std::string ToSignature(std::chrono::local_time<std::chrono::system_clock::duration> dateTime);
};

}  // namespace dorvane::VantorGames::CommonModules
