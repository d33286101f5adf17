#pragma once
// The game's texts: for each term key, its translation in each language. Loaded from a
// data file (Assets/Resources/Localization/Terms.json) of this shape:
//
//   { "languages": ["English", "Russian"],
//     "terms": { "Door": { "English": "Door", "Russian": "Дверь" } } }
//
// Texts are UTF-8. A term may lack a language; looking it up there finds nothing.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace localization {

class TermTable {
public:
    TermTable() = default;

    // Throw engine::FormatException naming the file (sourceName) and the field at fault.
    static TermTable Load(const std::string& path);
    static TermTable Parse(std::string_view jsonText, std::string_view sourceName);

    // In the file's order; the first is the language a manager starts in.
    const std::vector<std::string>& Languages() const { return languages_; }
    bool HasLanguage(std::string_view language) const;
    std::vector<std::string> Terms() const;

    // Null when the term is unknown or has no text in that language.
    const std::string* Find(std::string_view term, std::string_view language) const;

private:
    std::vector<std::string> languages_;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
};

}  // namespace localization
