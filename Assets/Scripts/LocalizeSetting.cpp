#include "Assets/Scripts/LocalizeSetting.h"

#include "Assets/Scripts/LocalizationService.h"
#include "Engine/Core/EnumNames.h"
#include "Packages/Localization/LocalizationManager.h"
#include "Runtime/Master/VantorSDK.h"

using dorvane::VantorGames::VantorSDK;
using dorvane::VantorGames::Interfaces::LanguageType;

std::string LocalizeSetting::LanguageNameFor(LanguageType language) {
    // The languages the game's tables are written in, named as the enumeration names them;
    // every other language reads English.
    constexpr LanguageType kTranslated[] = {LanguageType::Russian, LanguageType::Turkish, LanguageType::German,
                                            LanguageType::Spanish, LanguageType::French};
    for (LanguageType translated : kTranslated)
        if (language == translated) return engine::EnumName(language);
    return engine::EnumName(LanguageType::English);
}

void LocalizeSetting::Awake() {
    LocalizationService::Manager().SetCurrentLanguage(LanguageNameFor(VantorSDK::Language()->Current()));
}
