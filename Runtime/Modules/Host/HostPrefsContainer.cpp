/*
 * Holds a container's values in a dictionary and stores that dictionary as one JSON text under the
 * container's name. Getters read memory only. Setters go through Put, which changes memory first
 * and calls Write when the change is important; Save calls Write directly. Texts and objects share
 * one path and are Base64 inside the dictionary.
 */
#include "Runtime/Modules/Host/HostPrefsContainer.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Runtime/Modules/Common/DictionaryExtensions.h"
#include "Runtime/Modules/Common/SerializationTools.h"

namespace dorvane::VantorGames::HostModules {

using CommonModules::DictionaryExtensions;
using CommonModules::PrefsDictionary;
using CommonModules::SerializationTools;

HostPrefsContainer::HostPrefsContainer(std::string name) : containerName(std::move(name)) {
    // Reads the name from the member, because the parameter has already been moved from.
    dictionary = SerializationTools::DecodeJSON<PrefsDictionary>(engine::PlayerPrefs::GetString(containerName, ""));
}

template <class T>
bool HostPrefsContainer::Put(std::string_view key, T value, bool important) {
    const bool changed = DictionaryExtensions::Set(dictionary, key, std::move(value));
    // Write runs only for a change that is important. An important set of an equal value stores
    // nothing, so earlier unimportant changes then still wait for Save.
    return changed && important && Write();
}

bool HostPrefsContainer::Write() {
    // With no store bound the text would go nowhere: say so, rather than report it written.
    if (engine::PlayerPrefs::Store() == nullptr) {
        if (!warnedUnstored) {
            warnedUnstored = true;
            engine::Log::Warning("Prefs container " + containerName +
                                 " was not stored: no key-value store is bound; its values live in memory only.");
        }
        return false;
    }
    // The whole dictionary is written, not one key: after SetInt("coins", 5, false), a changing
    // SetBool("sound", true, true) stores both values.
    engine::PlayerPrefs::SetString(containerName, SerializationTools::EncodeJSON(dictionary));
    return true;
}

bool HostPrefsContainer::GetBool(std::string_view key, bool defaultValue) {
    return DictionaryExtensions::GetBool(dictionary, key, defaultValue);
}
bool HostPrefsContainer::SetBool(std::string_view key, bool writeValue, bool important) {
    return Put(key, writeValue, important);
}
std::int32_t HostPrefsContainer::GetInt(std::string_view key, std::int32_t defaultValue) {
    return DictionaryExtensions::GetInt(dictionary, key, defaultValue);
}
bool HostPrefsContainer::SetInt(std::string_view key, std::int32_t writeValue, bool important) {
    return Put(key, writeValue, important);
}
float HostPrefsContainer::GetFloat(std::string_view key, float defaultValue) {
    return DictionaryExtensions::GetFloat(dictionary, key, defaultValue);
}
bool HostPrefsContainer::SetFloat(std::string_view key, float writeValue, bool important) {
    return Put(key, writeValue, important);
}

std::optional<std::string> HostPrefsContainer::GetString(std::string_view key,
                                                         std::optional<std::string> defaultValue) {
    // The default is returned as given, without Base64 decoding; only stored text is encoded.
    if (!HasKey(key)) return defaultValue;
    return SerializationTools::DecodeBase64(*DictionaryExtensions::GetString(dictionary, key, std::nullopt));
}
bool HostPrefsContainer::SetString(std::string_view key, std::string_view writeValue, bool important) {
    // The encoding happens before the comparison in Put, so encoded text is compared with encoded
    // text. "abc" is kept as "YWJj".
    return Put(key, SerializationTools::EncodeBase64(writeValue), important);
}

std::optional<std::string> HostPrefsContainer::GetObjectJSON(std::string_view key) {
    // Objects share the keys of texts, so a JSON text saved with SetString can be read here; an
    // absent key gives nullopt.
    return GetString(key, std::nullopt);
}
bool HostPrefsContainer::SetObjectJSON(std::string_view key, std::string_view json, bool important) {
    return SetString(key, json, important);
}

// Writes even when nothing has changed. The result is dropped, so a caller learns of a missing
// store only from the warning.
void HostPrefsContainer::Save() { Write(); }

bool HostPrefsContainer::HasKey(std::string_view key) { return dictionary.find(key) != dictionary.end(); }

// Removes the key from memory only; the stored entry keeps it until the next write. An absent key
// is ignored.
void HostPrefsContainer::DeleteKey(std::string_view key) {
    if (const auto found = dictionary.find(key); found != dictionary.end()) dictionary.erase(found);
}

// The stored entry stays as it was until a write replaces it with the now empty dictionary.
void HostPrefsContainer::DeleteAll() { dictionary.clear(); }

}  // namespace dorvane::VantorGames::HostModules
