/*
 * Turns a JSON text into a table of languages and terms and answers lookups from it. Load reads
 * the file and hands its bytes to Parse, which reads the language list before the terms because
 * every translation is checked against that list. The first fault ends the work with an exception,
 * so a caller gets a complete table or none.
 */
#include "Packages/Localization/TermTable.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Core/JsonFields.h"

#include "Engine/Core/Exceptions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace localization {
namespace {

[[noreturn]] void Fail(std::string_view source, const std::string& field, const std::string& problem) {
    // Without a field the message goes straight from source to problem: "a.json: must hold a JSON
    // object", against "a.json: terms: is missing".
    std::string where = field.empty() ? std::string() : field + ": ";
    throw engine::FormatException(std::string(source) + ": " + where + problem);
}

}  // namespace

TermTable TermTable::Parse(std::string_view jsonText, std::string_view source) {
    using nlohmann::json;
    json root;
    try {
        root = engine::ParseJson(jsonText);
    } catch (const json::exception& error) {
        Fail(source, "", std::string("is not valid JSON: ") + error.what());
    }
    if (!root.is_object()) Fail(source, "", "must hold a JSON object");
    // This runs before the checks for missing fields, so a misspelt "language" is reported under
    // its own name and not as a missing "languages".
    for (const auto& [key, value] : root.items())
        if (key != "languages" && key != "terms") Fail(source, key, "is not a known field");

    TermTable table;
    auto languages = root.find("languages");
    if (languages == root.end()) Fail(source, "languages", "is missing");
    if (!languages->is_array() || languages->empty()) Fail(source, "languages", "must be a non-empty list of names");
    for (std::size_t i = 0; i < languages->size(); ++i) {
        const json& name = (*languages)[i];
        const std::string field = "languages[" + std::to_string(i) + "]";
        if (!name.is_string() || name.get<std::string>().empty()) Fail(source, field, "must be a non-empty text");
        // Only the names accepted so far are searched, so the later of two equal names is blamed:
        // ["English", "English"] fails at languages[1].
        if (table.HasLanguage(name.get<std::string>()))
            Fail(source, field, engine::ShortJson(name) + " is listed twice");
        table.languages_.push_back(name.get<std::string>());
    }

    auto terms = root.find("terms");
    if (terms == root.end()) Fail(source, "terms", "is missing");
    if (!terms->is_object()) Fail(source, "terms", "must be an object of terms");
    for (const auto& [term, translations] : terms->items()) {
        const std::string field = "terms." + term;
        if (term.empty()) Fail(source, "terms", "a term key must not be empty");
        if (!translations.is_object()) Fail(source, field, "must be an object of translations by language");
        // The entry is made even when the object holds no translations, so Terms() lists such a
        // term although Find returns null for it in every language.
        auto& entry = table.terms_[term];
        for (const auto& [language, text] : translations.items()) {
            if (!table.HasLanguage(language))
                Fail(source, field + "." + language, "is not one of the listed languages");
            if (!text.is_string())
                Fail(source, field + "." + language, "must be a text (got " + engine::ShortJson(text) + ")");
            entry.emplace(language, text.get<std::string>());
        }
    }
    return table;
}

TermTable TermTable::Load(const std::string& path) {
    const engine::FileReadResult read = engine::ReadRegularFile(path, engine::kMaxDataFileBytes);
    if (read.status == engine::FileReadStatus::Missing) throw engine::FormatException(path + ": cannot be opened");
    if (!read.Ok()) throw engine::FormatException(path + " " + read.Reason() + ".");
    return Parse(read.bytes, path);
}

bool TermTable::HasLanguage(std::string_view language) const {
    return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

std::vector<std::string> TermTable::Terms() const {
    std::vector<std::string> keys;
    // The map is sorted by key, so the terms come in that order and not in the file's.
    for (const auto& [term, translations] : terms_) keys.push_back(term);
    return keys;
}

const std::string* TermTable::Find(std::string_view term, std::string_view language) const {
    auto entry = terms_.find(term);
    if (entry == terms_.end()) return nullptr;
    auto text = entry->second.find(language);
    // The pointer leads into terms_, so it must not outlive the table. An empty text counts as
    // found and gives a non-null pointer.
    return text == entry->second.end() ? nullptr : &text->second;
}

}  // namespace localization
