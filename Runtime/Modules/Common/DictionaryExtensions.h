#pragma once
// Typed access to a prefs dictionary.
//
// Getters answer `defaultValue` for an absent key and otherwise convert the stored value:
//   bool   <- number: non-zero; text: "True"/"False" (any case, blanks around); null: false
//   int32  <- bool: 1/0; int64: engine::OverflowException outside 32 bits; float: rounded to
//             nearest, ties to even (overflow outside the range, NaN included); text: decimal
//             integer with optional sign (engine::FormatException / OverflowException)
//   float  <- bool: 1/0; integers and doubles: nearest float; text: a decimal number, "NaN",
//             "Infinity", "-Infinity" (engine::FormatException otherwise)
//   uint64 <- as int32, with 0 .. 2^64-1 as the range (negative values overflow)
//   text   <- bool: "True"/"False"; numbers: shortest decimal form ("0.1", "1E+20"); null: ""
// (Texts are read with the invariant culture: "." is the decimal point, no group separators.)
//
// Set is the change-detecting put of the prefs containers:
//   1. absent key: add it; true.
//   2. a 32-bit float within proximityTolerance (inclusive) of GetFloat(key, 0): false.
//   3. stored value of the same kind and value (NaN equals NaN, as the platform's Equals has
//      it): false. So an int64 read back from JSON differs from an int32 of the same number.
//   4. otherwise replace; true.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "Runtime/Modules/Common/PrefsValue.h"

namespace dorvane::VantorGames::CommonModules {

class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    static constexpr float proximityTolerance = 1e-6f;

    static bool GetBool(const PrefsDictionary& dictionary, std::string_view key, bool defaultValue);
    static std::int32_t GetInt(const PrefsDictionary& dictionary, std::string_view key, std::int32_t defaultValue);
    static float GetFloat(const PrefsDictionary& dictionary, std::string_view key, float defaultValue);
    static std::uint64_t GetUlong(const PrefsDictionary& dictionary, std::string_view key, std::uint64_t defaultValue);
    // Absent key: `defaultValue` unchanged (may be none); present: the text form (never none).
    static std::optional<std::string> GetString(const PrefsDictionary& dictionary, std::string_view key,
                                                std::optional<std::string> defaultValue);

    template <PrefsValueKind T>
    static bool Set(PrefsDictionary& dictionary, std::string_view key, T value) {
        const auto found = dictionary.find(key);
        if (found == dictionary.end()) {
            dictionary.emplace(std::string(key), PrefsValue(std::in_place_type<T>, std::move(value)));
            return true;
        }
        if constexpr (std::is_same_v<T, float>) {
            if (IsApproximateTo(value, GetFloat(dictionary, key, 0.0f))) return false;
        }
        if (SameKindAndValue(found->second, value)) return false;
        found->second.template emplace<T>(std::move(value));
        return true;
    }
    static bool Set(PrefsDictionary& dictionary, std::string_view key, std::string_view value) {
        return Set(dictionary, key, std::string(value));
    }
    static bool Set(PrefsDictionary& dictionary, std::string_view key, const char* value) {
        return Set(dictionary, key, std::string(value));
    }

    // |valueA - valueB| <= proximityTolerance, in 32-bit float arithmetic.
    static bool IsApproximateTo(float valueA, float valueB);

    // The conversions the getters apply to a present value.
    static bool ToBool(const PrefsValue& value);
    static std::int32_t ToInt(const PrefsValue& value);
    static float ToFloat(const PrefsValue& value);
    static std::uint64_t ToUlong(const PrefsValue& value);
    static std::string ToText(const PrefsValue& value);

private:
    template <class T>
    static bool SameKindAndValue(const PrefsValue& stored, const T& value) {
        const T* held = std::get_if<T>(&stored);
        if (held == nullptr) return false;
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(*held) && std::isnan(value)) return true;  // NaN.Equals(NaN)
        }
        return *held == value;
    }
};

}  // namespace dorvane::VantorGames::CommonModules
