#include "Runtime/Modules/Common/PrefsContainerWrapper.h"

#include <utility>

#include "Engine/Prefs/KeyValueStore.h"
#include "Runtime/CoreInterfaces/EngineTypes.h"
#include "Runtime/Modules/Common/DictionaryExtensions.h"
#include "Runtime/Modules/Common/SerializationTools.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/PrefsScopeEvent.h"

namespace dorvane::VantorGames::CommonModules {

using CoreInterfaces::IsEditor;

PrefsContainerWrapper::PrefsContainerWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                                             std::string name)
    : containerName(std::move(name)), eventAggregator(std::move(aggregator)) {}

PrefsDictionary& PrefsContainerWrapper::Dictionary() {
    if (!loaded) {
        loaded = true;
        dictionary = SerializationTools::DecodeJSON<PrefsDictionary>(ResolveCacheSavesByPlatform(containerName));
    }
    return dictionary;
}

std::string PrefsContainerWrapper::ResolveCacheSavesByPlatform(std::string_view containerTag) {
    if (IsEditor()) return engine::PlayerPrefs::GetString(containerName, "");
    return ResolveCacheSavesExtern(containerTag);
}

void PrefsContainerWrapper::WriteCacheSavesByPlatform(std::string_view containerTag, std::string_view jsonValue) {
    if (IsEditor())
        engine::PlayerPrefs::SetString(containerName, std::string(jsonValue));
    else
        WriteCacheSavesExtern(containerTag, jsonValue);
}

void PrefsContainerWrapper::WriteDictionaryToPlatform() {
    WriteCacheSavesByPlatform(containerName, SerializationTools::EncodeJSON(Dictionary()));
    eventAggregator->Publish(CoreModules::PrefsScopeEvent::writePrefsRequest);
}

template <class T>
bool PrefsContainerWrapper::Put(std::string_view key, T value, bool important) {
    const bool changed = DictionaryExtensions::Set(Dictionary(), key, std::move(value));
    if (changed && important) WriteDictionaryToPlatform();
    return changed && important;
}

bool PrefsContainerWrapper::GetBool(std::string_view key, bool defaultValue) {
    return DictionaryExtensions::GetBool(Dictionary(), key, defaultValue);
}
bool PrefsContainerWrapper::SetBool(std::string_view key, bool writeValue, bool important) {
    return Put(key, writeValue, important);
}
std::int32_t PrefsContainerWrapper::GetInt(std::string_view key, std::int32_t defaultValue) {
    return DictionaryExtensions::GetInt(Dictionary(), key, defaultValue);
}
bool PrefsContainerWrapper::SetInt(std::string_view key, std::int32_t writeValue, bool important) {
    return Put(key, writeValue, important);
}
float PrefsContainerWrapper::GetFloat(std::string_view key, float defaultValue) {
    return DictionaryExtensions::GetFloat(Dictionary(), key, defaultValue);
}
bool PrefsContainerWrapper::SetFloat(std::string_view key, float writeValue, bool important) {
    return Put(key, writeValue, important);
}

std::optional<std::string> PrefsContainerWrapper::GetString(std::string_view key,
                                                            std::optional<std::string> defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return SerializationTools::DecodeBase64(*DictionaryExtensions::GetString(Dictionary(), key, std::nullopt));
}
bool PrefsContainerWrapper::SetString(std::string_view key, std::string_view writeValue, bool important) {
    return Put(key, SerializationTools::EncodeBase64(writeValue), important);
}

std::optional<std::string> PrefsContainerWrapper::GetObjectJSON(std::string_view key) {
    return GetString(key, std::nullopt);
}
bool PrefsContainerWrapper::SetObjectJSON(std::string_view key, std::string_view json, bool important) {
    return SetString(key, json, important);
}

void PrefsContainerWrapper::Save() { WriteDictionaryToPlatform(); }

bool PrefsContainerWrapper::HasKey(std::string_view key) { return Dictionary().find(key) != Dictionary().end(); }

void PrefsContainerWrapper::DeleteKey(std::string_view key) {
    if (const auto found = Dictionary().find(key); found != dictionary.end()) dictionary.erase(found);
}

void PrefsContainerWrapper::DeleteAll() { Dictionary().clear(); }

}  // namespace dorvane::VantorGames::CommonModules
