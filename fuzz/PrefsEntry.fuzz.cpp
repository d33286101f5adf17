// A saved prefs container entry, as HostPrefsContainer reads it back from the key-value store.
// Every getter is tried on every key; then the container's own rewrite must be stable: what it
// writes, read again and written again, is the same text.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Runtime/Modules/Host/HostPrefsContainer.h"
#include "fuzz/FuzzEnvironment.h"

using dorvane::VantorGames::HostModules::HostPrefsContainer;

namespace {

constexpr const char* kContainer = "fuzzed";

// The keys of the entry, when it is a JSON object (the container keeps exactly those).
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object())
        for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    keys.push_back("absent key");
    return keys;
}

template <class F>
void Try(F read) {
    try {
        read();
    } catch (const engine::FormatException&) {
    } catch (const engine::OverflowException&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entry = grell::fuzz::TextOf(data, size);
    auto store = engine::KeyValueStore::InMemory();
    engine::PlayerPrefs::Bind(store.get());
    try {
        store->Set(kContainer, entry);
        HostPrefsContainer container(kContainer);
        for (const std::string& key : KeysOf(entry)) {
            Try([&] { container.GetBool(key, true); });
            Try([&] { container.GetInt(key, 7); });
            Try([&] { container.GetFloat(key, 0.5f); });
            Try([&] { container.GetString(key, std::string("default")); });
            Try([&] { container.GetObjectJSON(key); });
            container.HasKey(key);
        }
        container.Save();
        const std::string written = store->Get(kContainer).value_or("");
        HostPrefsContainer reread(kContainer);
        reread.Save();
        const std::string rewritten = store->Get(kContainer).value_or("");
        if (written != rewritten) {
            engine::PlayerPrefs::Bind(nullptr);
            grell::fuzz::UnexpectedException("prefs entry",
                                             ("the rewrite is not stable: " + written + " then " + rewritten).c_str());
        }
    } catch (const std::exception& error) {
        grell::fuzz::UnexpectedException("prefs entry", error.what());
    }
    engine::PlayerPrefs::Bind(nullptr);
    return 0;
}
