#pragma once
// How SDK log texts spell values: a float as the shortest decimal text that reads back as the
// same 32-bit float ("0.3", "1", "1e+20"), a bool as "True" or "False".

#include <charconv>
#include <string>

namespace dorvane::VantorGames::CommonModules {

inline std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

inline const char* BoolText(bool value) noexcept { return value ? "True" : "False"; }

}  // namespace dorvane::VantorGames::CommonModules
