#pragma once
// One named container of saved preferences, operations in slot order.
//
// Setters return true exactly when the value changed *and* was written to storage at once
// (`important`); a non-important set changes memory only. Getters convert the stored value to
// the asked type (engine::FormatException / engine::OverflowException when it does not
// convert) and answer `defaultValue` when the key is absent.
//
// Texts are stored as Base64 of their UTF-8 bytes, objects as Base64 of their JSON text. C++
// has no virtual templates, so the generic GetObject / SetObject are inline templates over the
// JSON slots 8 and 9: any type nlohmann::json can read and write (to_json / from_json) works.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/JsonFields.h"
#include "Runtime/Interfaces/JsonInteger.h"

namespace dorvane::VantorGames::Interfaces {

class IPrefsContainer {
public:
    virtual ~IPrefsContainer() = default;

    /* 0 */ virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    /* 1 */ virtual bool SetBool(std::string_view key, bool writeValue, bool important) = 0;
    /* 2 */ virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
    /* 3 */ virtual bool SetInt(std::string_view key, std::int32_t writeValue, bool important) = 0;
    /* 4 */ virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    /* 5 */ virtual bool SetFloat(std::string_view key, float writeValue, bool important) = 0;
    // Absent key: `defaultValue` unchanged (which may be null). Present: the decoded text.
    /* 6 */ virtual std::optional<std::string> GetString(std::string_view key,
                                                         std::optional<std::string> defaultValue) = 0;
    // An empty text is stored as the empty text (and logged as an error by EncodeBase64).
    /* 7 */ virtual bool SetString(std::string_view key, std::string_view writeValue, bool important) = 0;
    // The JSON text stored under `key` (Base64-decoded), or none when the key is absent.
    /* 8 */ virtual std::optional<std::string> GetObjectJSON(std::string_view key) = 0;
    // Stores `json` (the JSON text of an object) under `key`, as SetString stores a text.
    /* 9 */ virtual bool SetObjectJSON(std::string_view key, std::string_view json, bool important) = 0;
    /* 10 */ virtual void Save() = 0;
    /* 11 */ virtual bool HasKey(std::string_view key) = 0;
    // Delete* change memory only; storage follows at the next Save or important change.
    /* 12 */ virtual void DeleteKey(std::string_view key) = 0;
    /* 13 */ virtual void DeleteAll() = 0;

    // Slot 8 as the generic operation: absent key -> `defaultValue`; present -> the
    // stored JSON read as TSerializable (engine::FormatException when it cannot be read so; an
    // integer type takes only a JSON integer in its range, else engine::OverflowException).
    template <class TSerializable>
    TSerializable GetObject(std::string_view key, TSerializable defaultValue) {
        std::optional<std::string> json = GetObjectJSON(key);
        if (!json) return defaultValue;
        try {
            const nlohmann::json parsed = engine::ParseJson(*json);
            // A stored integer is checked, not cast: the text comes from storage.
            if constexpr (std::is_integral_v<TSerializable> && !std::is_same_v<TSerializable, bool>)
                return JsonInteger<TSerializable>(parsed);
            else
                return parsed.get<TSerializable>();
        } catch (const nlohmann::json::exception& error) {
            throw engine::FormatException(error.what());
        }
    }

    // Slot 9 as the generic operation: stores the compact JSON text of `writeValue`.
    template <class TSerializable>
    bool SetObject(std::string_view key, const TSerializable& writeValue, bool important) {
        return SetObjectJSON(key, nlohmann::json(writeValue).dump(), important);
    }
};

}  // namespace dorvane::VantorGames::Interfaces
