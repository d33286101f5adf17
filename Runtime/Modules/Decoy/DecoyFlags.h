#pragma once
// The feature flags of this system: no flag is set; every getter answers its default.

#include "Runtime/Interfaces/Flags/IFlags.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyFlags final : public Interfaces::IFlags {
public:
    bool GetBool(std::string_view, bool defaultValue) const override { return defaultValue; }
    std::int32_t GetInt(std::string_view, std::int32_t defaultValue) const override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view, std::string_view defaultValue) const override {
        return std::string(defaultValue);
    }
    bool HasKey(std::string_view) const override { return false; }
};

}  // namespace dorvane::VantorGames::DecoyModules
