#pragma once
// Base64 and JSON helpers shared by every prefs store. Their diagnostics go straight
// to the engine log (they are used where no aggregator is at hand), with the texts below.
//
//   EncodeBase64(text)   standard Base64 (A-Z a-z 0-9 + /, "=" padding) of the text's bytes;
//                        empty input: logs the error "EncodeBase64: Input string is null or
//                        empty." and returns "".
//   DecodeBase64(text)   the decoded bytes as text. Invalid input (a character outside the
//                        alphabet, a length that is not a multiple of 4 or misplaced "=") is
//                        engine::FormatException. As on the platform the format comes from, blanks (space, tab,
//                        CR, LF) are skipped and unused bits of the last character are ignored.
//   EncodeJSON(value)    compact JSON text: PrefsDictionary in the persisted format
//                        (PrefsValue.h), anything else through nlohmann::json (to_json).
//   DecodeJSON<T>(text)  the value read from text when IsValidJSON<T>(text); otherwise T{}
//                        (for a dictionary or a list: a new empty one).
//   IsValidJSON<T>(text) false for empty text; otherwise reads text as T and is true unless the
//                        result is the default value (IsDefault) or a destroyed engine object
//                        (IsFakeObject). A read that fails writes "IsValidJSON catched an
//                        exception: " + message + " fallback for default." at information level.
//                        JSON null reads as the default value.

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Log.h"
#include "Runtime/Modules/Common/PrefsValue.h"

namespace dorvane::VantorGames::CommonModules {

class SerializationTools {
public:
    SerializationTools() = delete;

    static std::string EncodeBase64(std::string_view input);
    static std::string DecodeBase64(std::string_view base64);

    static std::string EncodeJSON(const PrefsDictionary& input);
    template <class T>
    static std::string EncodeJSON(const T& input) {
        return nlohmann::json(input).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    template <class T>
    static T DecodeJSON(std::string_view json) {
        std::optional<T> value = ReadValid<T>(json);
        return value ? std::move(*value) : T{};
    }

    template <class T>
    static bool IsValidJSON(std::string_view jsonString) {
        return ReadValid<T>(jsonString).has_value();
    }

    // Whether `value` equals the default value of its type. A type without == has no default
    // to compare with, and is never the default.
    template <class T>
    static bool IsDefault(const T& value) {
        if constexpr (std::equality_comparable<T> && std::is_default_constructible_v<T>)
            return value == T{};
        else
            return false;
    }

    // Whether `value` is an engine object that was destroyed (non-null yet equal to null). No
    // value of the SDK's pure core is one; engine object handles add an overload.
    template <class T>
    static bool IsFakeObject(const T&) {
        return false;
    }

private:
    // Reads `json` as T; throws what the JSON reader throws.
    template <class T>
    static T Read(std::string_view json) {
        nlohmann::json parsed = engine::ParseJson(json);
        if (parsed.is_null()) return T{};
        return parsed.get<T>();
    }

    // The IsValidJSON rule, keeping the value read.
    template <class T>
    static std::optional<T> ReadValid(std::string_view json) {
        if (json.empty()) return std::nullopt;
        try {
            T value = ReadAs(json, static_cast<T*>(nullptr));
            if (IsDefault(value) || IsFakeObject(value)) return std::nullopt;
            return value;
        } catch (const std::exception& error) {
            engine::Log::Info(std::string("IsValidJSON catched an exception: ") + error.what() +
                              " fallback for default.");
            return std::nullopt;
        }
    }

    template <class T>
    static T ReadAs(std::string_view json, T*) {
        return Read<T>(json);
    }
    static PrefsDictionary ReadAs(std::string_view json, PrefsDictionary*);
};

}  // namespace dorvane::VantorGames::CommonModules
