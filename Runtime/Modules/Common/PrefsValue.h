#pragma once
// The dynamically typed value of a prefs dictionary and the dictionary itself.
//
// The kinds are kept apart on purpose: setters put bool, 32-bit int, 32-bit float or text;
// values read back from JSON are bool, 64-bit int (any integral number), 64-bit float (a number
// with a fraction or exponent), text or null. The change-detecting put compares kind and value,
// so an int read back from storage differs from the same int set again (DictionaryExtensions).
//
// JSON form (the persisted format): null, true/false, integers in decimal, floats as the
// shortest text that reads back as the same 32-bit float (64-bit: the same double), always with
// a fraction or exponent so they read back as floats ("1.0", "0.1", "1e+20"); NaN and the
// infinities, which JSON cannot spell, as the strings "NaN", "Infinity", "-Infinity".

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace dorvane::VantorGames::CommonModules {

using PrefsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// From key to value; ordered, so the persisted text is stable. Lookups take std::string_view.
using PrefsDictionary = std::map<std::string, PrefsValue, std::less<>>;

// The value types a PrefsValue holds as they are.
template <class T>
concept PrefsValueKind = std::is_same_v<T, std::monostate> || std::is_same_v<T, bool> ||
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string>;

// Appends the JSON text of `value` to `out`.
void AppendPrefsValueJSON(std::string& out, const PrefsValue& value);

// The value of one parsed JSON member, with the kinds a JSON reader gives. Arrays and objects
// have no prefs kind: engine::FormatException.
PrefsValue PrefsValueFromJSON(const nlohmann::json& json);

}  // namespace dorvane::VantorGames::CommonModules
