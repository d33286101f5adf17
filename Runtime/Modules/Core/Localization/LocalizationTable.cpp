/*
 * Finds texts by key with a linear scan and reads one language's value from the text found.
 */
#include "Runtime/Modules/Core/Localization/LocalizationTable.h"

#include "Engine/Core/Fields.h"

namespace dorvane::VantorGames::CoreModules {

std::shared_ptr<LocalizationText> LocalizationTable::operator[](std::string_view key) const {
    // The null test comes first because entries may be empty and Key() needs an object.
    for (const std::shared_ptr<LocalizationText>& text : texts)
        if (text && text->Key() == key) return text;
    return nullptr;
}

std::string LocalizationTable::operator()(std::string_view key, Interfaces::LanguageType languageType) const {
    const std::shared_ptr<LocalizationText> text = (*this)[key];
    // An empty result can mean an unknown key or a stored value that is empty.
    return text ? text->GetStringFromLanguage(languageType) : std::string();
}

void LocalizationTable::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("Texts", texts); }

}  // namespace dorvane::VantorGames::CoreModules
