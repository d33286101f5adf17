#pragma once
// Remote feature flags handed out as VantorSDK::Flags, operations in slot order.
// Each getter answers `defaultValue` when the flag is not set.

#include <cstdint>
#include <string>
#include <string_view>

namespace dorvane::VantorGames::Interfaces {

class IFlags {
public:
    virtual ~IFlags() = default;

    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
