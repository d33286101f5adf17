/*
 * Builds a mixer from JSON text in a fixed order: groups, then exposed parameters, then ducking
 * rules, since the last two look groups up by name. Each check that fails throws a DataFileError
 * naming the source and usually the field, so the caller gets a completely built mixer or an
 * exception, not a half-filled one. Rules that the mixer enforces itself, such as unique names,
 * are left to it, and its exceptions are caught here and rethrown with the place in the file
 * added.
 */
#include "Engine/Audio/AudioMixerFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/FileRead.h"
#include "Engine/Core/JsonFields.h"

namespace engine {
namespace {
using nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw DataFileError(source + ": " + what);
}

std::shared_ptr<AudioMixerGroup> NamedGroup(AudioMixer& mixer, const std::string& name, const std::string& source,
                                            const std::string& where) {
    auto group = mixer.FindGroup(name);
    if (!group) Fail(source, where + ": no group \"" + name + "\" (a parent must be listed before its children).");
    return group;
}
}  // namespace

std::shared_ptr<AudioMixer> ParseAudioMixerJson(const std::string& text, const std::string& source, std::string name) {
    json root;
    try {
        root = engine::ParseJson(text);
    } catch (const json::exception& error) {
        Fail(source, std::string("not valid JSON: ") + error.what());
    }
    RequireJsonType(root, source, "AudioMixer");
    // A misspelled section name is an error, as it would otherwise leave its settings out
    // unnoticed. Keys that begin with '$' pass this check.
    for (const auto& [key, value] : root.items())
        if (key.rfind('$', 0) != 0 && key != "groups" && key != "exposed" && key != "ducking")
            Fail(source, "unknown field \"" + key + "\".");

    auto mixer = AudioMixer::Create(std::move(name));
    if (auto groups = root.find("groups"); groups != root.end()) {
        if (!groups->is_array())
            Fail(source, "field \"groups\": expected a list, found " + DescribeJson(*groups) + ".");
        for (std::size_t i = 0; i < groups->size(); ++i) {
            const json& entry = (*groups)[i];
            const std::string where = "field \"groups[" + std::to_string(i) + "]\"";
            // Without a "parent" the group hangs under Master, so "Music" and {"name": "Music"}
            // mean the same.
            std::string group, parent = "Master";
            if (entry.is_string()) {
                group = entry.get<std::string>();
            } else if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
                group = entry["name"].get<std::string>();
                if (auto p = entry.find("parent"); p != entry.end()) {
                    if (!p->is_string()) Fail(source, where + ": \"parent\" must be a group name.");
                    parent = p->get<std::string>();
                }
            } else {
                Fail(source, where + ": expected a group name or {\"name\": ..., \"parent\": ...}, found " +
                                 DescribeJson(entry) + ".");
            }
            // Create() has already made Master, and adding it again would throw as a duplicate, so
            // a file may list it without effect.
            if (group == "Master") continue;
            try {
                // The lookup sees just the groups added so far. With Voice listed first, {"name":
                // "Radio", "parent": "Voice"} gives the chain Radio, Voice, Master; in the reverse
                // order it fails.
                mixer->AddGroup(group, *NamedGroup(*mixer, parent, source, where));
            } catch (const std::invalid_argument& error) {
                Fail(source, where + ": " + error.what());
            }
        }
    }
    if (auto exposed = root.find("exposed"); exposed != root.end()) {
        if (!exposed->is_object())
            Fail(source, "field \"exposed\": expected an object, found " + DescribeJson(*exposed) + ".");
        // The key is the parameter and the value its group, so several parameters may set the same
        // group, and the last one set counts.
        for (const auto& [parameter, group] : exposed->items()) {
            const std::string where = "field \"exposed." + parameter + "\"";
            if (!group.is_string()) Fail(source, where + ": expected a group name, found " + DescribeJson(group) + ".");
            try {
                mixer->ExposeVolume(parameter, *NamedGroup(*mixer, group.get<std::string>(), source, where));
            } catch (const std::invalid_argument& error) {
                Fail(source, where + ": " + error.what());
            }
        }
    }
    if (auto ducking = root.find("ducking"); ducking != root.end()) {
        if (!ducking->is_array())
            Fail(source, "field \"ducking\": expected a list, found " + DescribeJson(*ducking) + ".");
        for (std::size_t i = 0; i < ducking->size(); ++i) {
            const json& rule = (*ducking)[i];
            const std::string where = "field \"ducking[" + std::to_string(i) + "]\"";
            if (!rule.is_object()) Fail(source, where + ": expected an object, found " + DescribeJson(rule) + ".");
            // Stricter than the top level: keys that begin with '$' are refused here too.
            for (const auto& [key, value] : rule.items())
                if (key != "group" && key != "by" && key != "decibels" && key != "attack" && key != "release")
                    Fail(source, where + ": unknown field \"" + key + "\".");
            // Both group names are required, while the three numbers below fall back to defaults.
            auto groupName = [&](const char* key) {
                auto found = rule.find(key);
                if (found == rule.end() || !found->is_string())
                    Fail(source, where + ": \"" + key + "\" must be a group name.");
                return found->get<std::string>();
            };
            auto number = [&](const char* key, float fallback, float low, float high) {
                auto found = rule.find(key);
                if (found == rule.end()) return fallback;
                if (!found->is_number()) Fail(source, where + ": \"" + key + "\" must be a number.");
                const double value = found->get<double>();
                // Both ends are allowed. The test runs on the double, before the cast, so a value
                // too large for a float is refused instead of overflowing. Written as a negated
                // range, it would also refuse a NaN, for which each comparison is false.
                if (!(value >= low && value <= high))
                    Fail(source, where + ": \"" + key + "\" must lie from " + std::to_string(low) + " to " +
                                     std::to_string(high) + ".");
                return static_cast<float>(value);
            };
            const auto ducked = NamedGroup(*mixer, groupName("group"), source, where);
            const auto trigger = NamedGroup(*mixer, groupName("by"), source, where);
            // With the defaults, a rule that gives just "group" and "by" lowers the group by 6 dB,
            // to about half its gain, within 0.2 s and lets it back up over 1 s. The upper limit
            // of 0 rejects a rule that would raise the group, which AddDucking would otherwise
            // turn into 0 without a word.
            const float decibels = number("decibels", -6.0f, -80.0f, 0.0f);
            const float attack = number("attack", 0.2f, 0.0f, 60.0f);
            const float release = number("release", 1.0f, 0.0f, 60.0f);
            try {
                // A rule whose "group" and "by" are the same name gets this far and is rejected by
                // AddDucking.
                mixer->AddDucking(*ducked, *trigger, decibels, attack, release);
            } catch (const std::invalid_argument& error) {
                Fail(source, where + ": " + error.what());
            }
        }
    }
    return mixer;
}

std::shared_ptr<AudioMixer> LoadAudioMixerFile(const std::filesystem::path& file) {
    const FileReadResult read = ReadRegularFile(file, kMaxDataFileBytes);
    // A missing file is an ordinary result that the caller sees as null, so it is sorted out
    // before the general check, which throws.
    if (read.status == FileReadStatus::Missing) return nullptr;
    if (!read.Ok()) throw DataFileError(file.string() + " " + read.Reason() + ".");
    // Errors carry the full path, while the mixer is named after the stem: "Audio/Main.json" gives
    // "Main".
    return ParseAudioMixerJson(read.bytes, file.string(), file.stem().string());
}

}  // namespace engine
