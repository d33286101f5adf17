#pragma once
// One named container of saved preferences over the engine's persistent key-value store
// (engine::PlayerPrefs). The container loads its entry once, when it is made (an absent, empty
// or unreadable entry gives an empty container); from then on memory is the truth. Storage is
// written only by Save() and by important setters that change a value; the entry (key: the
// container name) holds the compact JSON text of the dictionary, texts and objects as Base64.
// With no key-value store bound (engine::PlayerPrefs) nothing is stored: important setters
// answer false and the container warns once. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Interfaces/Prefs/IPrefsContainer.h"
#include "Runtime/Modules/Common/PrefsValue.h"

namespace dorvane::VantorGames::HostModules {

class HostPrefsContainer final : public Interfaces::IPrefsContainer {
public:
    explicit HostPrefsContainer(std::string containerName);

    bool GetBool(std::string_view key, bool defaultValue) override;
    bool SetBool(std::string_view key, bool writeValue, bool important) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    bool SetInt(std::string_view key, std::int32_t writeValue, bool important) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    bool SetFloat(std::string_view key, float writeValue, bool important) override;
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override;
    bool SetString(std::string_view key, std::string_view writeValue, bool important) override;
    std::optional<std::string> GetObjectJSON(std::string_view key) override;
    bool SetObjectJSON(std::string_view key, std::string_view json, bool important) override;
    void Save() override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const std::string& ContainerName() const noexcept { return containerName; }

private:
    template <class T>
    bool Put(std::string_view key, T value, bool important);
    // False when nothing was stored (no key-value store bound; warned once per container).
    bool Write();

    std::string containerName;
    CommonModules::PrefsDictionary dictionary;
    bool warnedUnstored = false;
};

}  // namespace dorvane::VantorGames::HostModules
