#pragma once
// An integer read from JSON that came from outside (a save, a web page). nlohmann's get<int>()
// casts whatever number it finds: 3.5 becomes 3, 4294967296 wraps and 1e300 is undefined
// behaviour. This takes only a JSON integer that fits T: any other value is
// engine::FormatException, an integer outside T's range engine::OverflowException.

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Engine/Core/Exceptions.h"

namespace dorvane::VantorGames::Interfaces {

template <std::integral T>
requires(!std::is_same_v<T, bool>) T JsonInteger(const nlohmann::json& json) {
    const auto tooLarge = [&json]() -> engine::OverflowException {
        return engine::OverflowException("JSON integer " + json.dump() + " is too large or small for the value asked.");
    };
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw tooLarge();
        return static_cast<T>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (value < 0) throw tooLarge();
            if (static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max()) throw tooLarge();
        } else {
            if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) throw tooLarge();
        }
        return static_cast<T>(value);
    }
    const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    throw engine::FormatException("The value " + text.substr(0, 200) + " is not a whole number.");
}

}  // namespace dorvane::VantorGames::Interfaces
