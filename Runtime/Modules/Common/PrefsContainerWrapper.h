#pragma once
// The base of one container of a store whose saves live with a remote save service
// (PrefsWrapper). It behaves as HostPrefsContainer does, except where its text is kept: the
// derived container supplies the platform's cache of the saves (`...CacheSavesExtern`); inside
// the editor the engine's key-value store stands in for it (the entry named after the
// container). Every write of the container goes to that cache and then publishes
// PrefsScopeEvent::writePrefsRequest, which the store serves with a remote write.
//
// The container reads its text once, at its first use rather than in its constructor (a base
// constructor cannot call the derived container's operations); from then on memory is the
// truth. Main thread only; the aggregator must outlive the container (it is shared).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Prefs/IPrefsContainer.h"
#include "Runtime/Modules/Common/PrefsValue.h"

namespace dorvane::VantorGames::CommonModules {

class PrefsContainerWrapper : public Interfaces::IPrefsContainer {
public:
    PrefsContainerWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator, std::string containerName);
    PrefsContainerWrapper(const PrefsContainerWrapper&) = delete;
    PrefsContainerWrapper& operator=(const PrefsContainerWrapper&) = delete;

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
    // Writes the container (unconditionally) and asks for the remote write.
    void Save() override;
    bool HasKey(std::string_view key) override;
    // Memory only, as in HostPrefsContainer.
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const std::string& ContainerName() const noexcept { return containerName; }

protected:
    // The platform's cached text of the container (empty when it has none).
    virtual std::string ResolveCacheSavesExtern(std::string_view containerTag) = 0;
    virtual void WriteCacheSavesExtern(std::string_view containerTag, std::string_view jsonValue) = 0;

    // The editor's stand-in or the derived container's operations.
    std::string ResolveCacheSavesByPlatform(std::string_view containerTag);
    void WriteCacheSavesByPlatform(std::string_view containerTag, std::string_view jsonValue);
    // The dictionary's JSON text to the platform, then PrefsScopeEvent::writePrefsRequest.
    void WriteDictionaryToPlatform();

    // Loaded at the first call.
    PrefsDictionary& Dictionary();

    std::string containerName;
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    PrefsDictionary dictionary;

private:
    template <class T>
    bool Put(std::string_view key, T value, bool important);

    bool loaded = false;
};

}  // namespace dorvane::VantorGames::CommonModules
