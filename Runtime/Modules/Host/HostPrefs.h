/*
 * Offers the default container's operations directly on the store, so that simple callers need not
 * name a container. Each of them goes through Default() to operator[], and so the first call of
 * any kind creates and loads that container.
 */
#pragma once
// The saved-preferences service on the engine's key-value store: named containers made (and
// loaded) on first use and kept for the store's life; its own container operations act on the
// default container "json-data". See HostPrefsContainer for what is stored and when.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Modules/Host/HostPrefsContainer.h"

namespace dorvane::VantorGames::HostModules {

class HostPrefs final : public Interfaces::IPrefs {
public:
    // This is also the entry name in the key-value store; with another name, values saved under
    // this one would no longer be found.
    static constexpr std::string_view defaultContainerKey = "json-data";

    // Asking for a name is enough to create its container, even if nothing is then set.
    Interfaces::IPrefsContainer& operator[](std::string_view containerKey) override;

    bool GetBool(std::string_view key, bool defaultValue) override { return Default().GetBool(key, defaultValue); }
    // As with the other setters, true means that the value was written to storage. False is also
    // the normal answer for an unchanged value or one not marked important.
    bool SetBool(std::string_view key, bool writeValue, bool important) override {
        return Default().SetBool(key, writeValue, important);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override {
        return Default().GetInt(key, defaultValue);
    }
    bool SetInt(std::string_view key, std::int32_t writeValue, bool important) override {
        return Default().SetInt(key, writeValue, important);
    }
    float GetFloat(std::string_view key, float defaultValue) override { return Default().GetFloat(key, defaultValue); }
    bool SetFloat(std::string_view key, float writeValue, bool important) override {
        return Default().SetFloat(key, writeValue, important);
    }
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override {
        return Default().GetString(key, std::move(defaultValue));
    }
    bool SetString(std::string_view key, std::string_view writeValue, bool important) override {
        return Default().SetString(key, writeValue, important);
    }
    std::optional<std::string> GetObjectJSON(std::string_view key) override { return Default().GetObjectJSON(key); }
    bool SetObjectJSON(std::string_view key, std::string_view json, bool important) override {
        return Default().SetObjectJSON(key, json, important);
    }
    // Covers the default container only; changes in other containers need Save on those
    // containers.
    void Save() override { Default().Save(); }
    bool HasKey(std::string_view key) override { return Default().HasKey(key); }
    void DeleteKey(std::string_view key) override { Default().DeleteKey(key); }
    // Clears the default container in memory and leaves the other containers alone.
    void DeleteAll() override { Default().DeleteAll(); }

private:
    Interfaces::IPrefsContainer& Default() { return (*this)[defaultContainerKey]; }

    // The transparent comparison lets operator[] search with a string_view, so a string is built
    // only when a container is created.
    std::map<std::string, std::unique_ptr<HostPrefsContainer>, std::less<>> containers;
};

}  // namespace dorvane::VantorGames::HostModules
