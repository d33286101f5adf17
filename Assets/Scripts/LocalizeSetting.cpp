#include "Assets/Scripts/LocalizeSetting.h"

#include "Assets/Scripts/LocalizationService.h"
#include "Packages/Localization/LocalizationManager.h"
#include "Runtime/Master/VantorSDK.h"

using dorvane::VantorGames::VantorSDK;
using dorvane::VantorGames::Interfaces::LanguageType;

std::string LocalizeSetting::LanguageNameFor(LanguageType language) {
    switch (language) {
        case LanguageType::Russian: return "Russian";
        case LanguageType::Turkish: return "Turkish";
        case LanguageType::German: return "German";
        case LanguageType::Spanish: return "Spanish";
        case LanguageType::French: return "French";
        default: return "English";
    }
}

void LocalizeSetting::Awake() {
    LocalizationService::Manager().SetCurrentLanguage(LanguageNameFor(VantorSDK::Language()->Current()));
}
