#pragma once
// The SDK's table of texts, a plain record embedded in Localization: the LocalizationText
// assets in authored order. Lookups walk the list from the front and take the first text whose
// key equals the asked key exactly (ordinal, case-sensitive), so of two texts with one key the
// first wins.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Modules/Core/Localization/LocalizationText.h"

namespace engine {
class FieldVisitor;
}

namespace dorvane::VantorGames::CoreModules {

class LocalizationTable {
public:
    // In authored order; entries may be empty (they match no key).
    std::vector<std::shared_ptr<LocalizationText>>& Texts() noexcept { return texts; }
    const std::vector<std::shared_ptr<LocalizationText>>& Texts() const noexcept { return texts; }

    // The first text carrying `key`, or null when none does.
    std::shared_ptr<LocalizationText> operator[](std::string_view key) const;
    // The value of that text for `languageType` (LocalizationText::GetStringFromLanguage); an
    // empty text when no text carries `key`.
    std::string operator()(std::string_view key, Interfaces::LanguageType languageType) const;

    void VisitFields(engine::FieldVisitor& visitor);

private:
    std::vector<std::shared_ptr<LocalizationText>> texts;
};

}  // namespace dorvane::VantorGames::CoreModules
