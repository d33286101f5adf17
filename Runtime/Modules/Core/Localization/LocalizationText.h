#pragma once
// One SDK text in every language, a data asset: a key and one value per LanguageType. The
// lookup by language returns the stored value as it is, even when empty (a missing
// translation shows as nothing, never as English).

#include <string>

#include "Engine/Core/DataAsset.h"
#include "Runtime/Interfaces/Language/LanguageType.h"

namespace dorvane::VantorGames::CoreModules {

class LocalizationText final : public engine::DataAsset {
public:
    // Compared exactly (ordinal, case-sensitive) by LocalizationTable.
    const std::string& Key() const noexcept { return key; }
    void SetKey(std::string value) { key = std::move(value); }

    std::string englishValue;
    std::string russianValue;
    std::string japaneseValue;
    std::string chineseValue;
    std::string turkishValue;
    std::string hindiValue;
    std::string koreanValue;
    std::string portuguese;
    std::string indonesian;
    std::string german;
    std::string spanish;
    std::string italian;
    std::string ukrainian;
    std::string polish;
    std::string french;

    // The value for `languageType`; English and any value outside the enumeration give
    // englishValue. UTF-8.
    const std::string& GetStringFromLanguage(Interfaces::LanguageType languageType) const noexcept;
    const std::string& operator[](Interfaces::LanguageType languageType) const noexcept {
        return GetStringFromLanguage(languageType);
    }

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    std::string key;
};

}  // namespace dorvane::VantorGames::CoreModules
