/*
 * Maps each language to its stored string and lists the same strings for the field visitor. A new
 * language needs a member, a case in the switch and a visited field; without the case its lookup
 * gives the English value.
 */
#include "Runtime/Modules/Core/Localization/LocalizationText.h"

#include "Engine/Core/Fields.h"

namespace dorvane::VantorGames::CoreModules {

using Interfaces::LanguageType;

const std::string& LocalizationText::GetStringFromLanguage(LanguageType languageType) const noexcept {
    // There is no default label, so a compiler with switch warnings can report a language that has
    // no case.
    switch (languageType) {
    case LanguageType::Russian: return russianValue;
    case LanguageType::Japanese: return japaneseValue;
    case LanguageType::Chinese: return chineseValue;
    case LanguageType::Turkish: return turkishValue;
    case LanguageType::Hindi: return hindiValue;
    case LanguageType::Korean: return koreanValue;
    case LanguageType::Portuguese: return portuguese;
    case LanguageType::Indonesian: return indonesian;
    case LanguageType::German: return german;
    case LanguageType::Spanish: return spanish;
    case LanguageType::Italian: return italian;
    case LanguageType::Ukrainian: return ukrainian;
    case LanguageType::Polish: return polish;
    case LanguageType::French: return french;
    // English leaves the switch and shares the final return with values outside the enumeration.
    case LanguageType::English: break;
    }
    return englishValue;
}

// The naming is uneven: the fields from English to Korean end in "Value", the later ones are bare,
// and "Key" is capitalised. Data must use these exact spellings.
void LocalizationText::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Key", key);
    visitor.Field("englishValue", englishValue);
    visitor.Field("russianValue", russianValue);
    visitor.Field("japaneseValue", japaneseValue);
    visitor.Field("chineseValue", chineseValue);
    visitor.Field("turkishValue", turkishValue);
    visitor.Field("hindiValue", hindiValue);
    visitor.Field("koreanValue", koreanValue);
    visitor.Field("portuguese", portuguese);
    visitor.Field("indonesian", indonesian);
    visitor.Field("german", german);
    visitor.Field("spanish", spanish);
    visitor.Field("italian", italian);
    visitor.Field("ukrainian", ukrainian);
    visitor.Field("polish", polish);
    visitor.Field("french", french);
}

}  // namespace dorvane::VantorGames::CoreModules
