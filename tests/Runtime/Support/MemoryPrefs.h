/*
 * Keeps preferences as named containers, each with its own dictionary in memory, over a Store map
 * that the caller owns. A container loads its dictionary when it is created; setters change the
 * dictionary, and the store sees the change only through Write, reached by an important change or
 * by Save. MemoryPrefs creates containers on first use and sends its own getters and setters to
 * the default one. A second MemoryPrefs over the same Store reads what the first one wrote, which
 * lets a test play a restart.
 */
#pragma once
// Test helper: an in-memory IPrefs that behaves as the engine-backed store does,
// over a map standing for the engine's key-value store. It counts store writes, so tests can
// tell "written at once" from "changed in memory only".

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Modules/Common/DictionaryExtensions.h"
#include "Runtime/Modules/Common/SerializationTools.h"

namespace grell::test {

using Store = std::map<std::string, std::string, std::less<>>;

class MemoryPrefsContainer final : public dorvane::VantorGames::Interfaces::IPrefsContainer {
public:
    using DictionaryExtensions = dorvane::VantorGames::CommonModules::DictionaryExtensions;
    using SerializationTools = dorvane::VantorGames::CommonModules::SerializationTools;

    // Loads once, here: a later change made to the store by other code is not picked up, and the
    // next Write replaces it. A name with no entry yet decodes an empty text.
    MemoryPrefsContainer(Store& store, std::string name) : containerName(std::move(name)), store_(store) {
        const auto found = store_.find(this->containerName);
        dictionary = SerializationTools::DecodeJSON<dorvane::VantorGames::CommonModules::PrefsDictionary>(
            found == store_.end() ? std::string_view() : std::string_view(found->second));
    }

    bool GetBool(std::string_view key, bool defaultValue) override {
        return DictionaryExtensions::GetBool(dictionary, key, defaultValue);
    }
    bool SetBool(std::string_view key, bool value, bool important) override { return Put(key, value, important); }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override {
        return DictionaryExtensions::GetInt(dictionary, key, defaultValue);
    }
    bool SetInt(std::string_view key, std::int32_t value, bool important) override {
        return Put(key, value, important);
    }
    float GetFloat(std::string_view key, float defaultValue) override {
        return DictionaryExtensions::GetFloat(dictionary, key, defaultValue);
    }
    bool SetFloat(std::string_view key, float value, bool important) override { return Put(key, value, important); }
    // Strings are kept as Base64, so a stored value is decoded on the way out. The default was
    // never encoded and is returned as given, which is why the key is checked first.
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override {
        if (!HasKey(key)) return defaultValue;
        return SerializationTools::DecodeBase64(*DictionaryExtensions::GetString(dictionary, key, std::nullopt));
    }
    bool SetString(std::string_view key, std::string_view value, bool important) override {
        return Put(key, SerializationTools::EncodeBase64(value), important);
    }
    std::optional<std::string> GetObjectJSON(std::string_view key) override { return GetString(key, std::nullopt); }
    // JSON takes the same Base64 path as strings, so GetString on the key returns the same text.
    bool SetObjectJSON(std::string_view key, std::string_view json, bool important) override {
        return SetString(key, json, important);
    }
    void Save() override { Write(); }
    bool HasKey(std::string_view key) override { return dictionary.find(key) != dictionary.end(); }
    // Changes memory only: the entry stays in the store until Save or an important change writes
    // the dictionary again.
    void DeleteKey(std::string_view key) override {
        if (const auto found = dictionary.find(key); found != dictionary.end()) dictionary.erase(found);
    }
    void DeleteAll() override { dictionary.clear(); }

    int writes = 0;
    const std::string containerName;
    dorvane::VantorGames::CommonModules::PrefsDictionary dictionary;

private:
    // Returns true only when the store was written, so an unimportant change gives false even
    // though the dictionary now holds it. When Set reports no change, important alone causes no
    // write, and earlier unimportant changes go on waiting.
    template <class T>
    bool Put(std::string_view key, T value, bool important) {
        const bool changed = DictionaryExtensions::Set(dictionary, key, std::move(value));
        if (changed && important) Write();
        return changed && important;
    }
    // Writes the whole dictionary, so earlier unimportant changes go out with it. The counter
    // rises even if the text is the same as before.
    void Write() {
        store_.insert_or_assign(containerName, SerializationTools::EncodeJSON(dictionary));
        ++writes;
    }

    Store& store_;
};

class MemoryPrefs final : public dorvane::VantorGames::Interfaces::IPrefs {
public:
    // The store is held by reference and must outlive this object and its containers.
    explicit MemoryPrefs(Store& store) : store_(store) {}

    dorvane::VantorGames::Interfaces::IPrefsContainer& operator[](std::string_view containerKey) override {
        return Named(containerKey);
    }
    // Makes the container on first use and returns that same object afterwards. The reference
    // stays valid as long as this MemoryPrefs lives, because containers are not removed.
    MemoryPrefsContainer& Named(std::string_view containerKey) {
        auto found = containers_.find(containerKey);
        if (found == containers_.end())
            found = containers_
                        .emplace(std::string(containerKey),
                                 std::make_unique<MemoryPrefsContainer>(store_, std::string(containerKey)))
                        .first;
        return *found->second;
    }
    MemoryPrefsContainer& Default() { return Named("json-data"); }

    bool GetBool(std::string_view key, bool d) override { return Default().GetBool(key, d); }
    bool SetBool(std::string_view key, bool v, bool i) override { return Default().SetBool(key, v, i); }
    std::int32_t GetInt(std::string_view key, std::int32_t d) override { return Default().GetInt(key, d); }
    bool SetInt(std::string_view key, std::int32_t v, bool i) override { return Default().SetInt(key, v, i); }
    float GetFloat(std::string_view key, float d) override { return Default().GetFloat(key, d); }
    bool SetFloat(std::string_view key, float v, bool i) override { return Default().SetFloat(key, v, i); }
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> d) override {
        return Default().GetString(key, std::move(d));
    }
    bool SetString(std::string_view key, std::string_view v, bool i) override { return Default().SetString(key, v, i); }
    std::optional<std::string> GetObjectJSON(std::string_view key) override { return Default().GetObjectJSON(key); }
    bool SetObjectJSON(std::string_view key, std::string_view j, bool i) override {
        return Default().SetObjectJSON(key, j, i);
    }
    // Saves the default container alone; a container reached by name needs its own Save.
    void Save() override { Default().Save(); }
    bool HasKey(std::string_view key) override { return Default().HasKey(key); }
    void DeleteKey(std::string_view key) override { Default().DeleteKey(key); }
    void DeleteAll() override { Default().DeleteAll(); }

private:
    Store& store_;
    std::map<std::string, std::unique_ptr<MemoryPrefsContainer>, std::less<>> containers_;
};

}  // namespace grell::test
