#pragma once
// Chooses the text language from the SDK's language when its object is created, so every
// localized text of the scene is in that language before the scene's components start.

#include <string>

#include "Engine/Core/Component.h"
#include "Runtime/Interfaces/Language/LanguageType.h"

class LocalizeSetting : public engine::Component {
public:
    // The localization package's language name for an SDK language; "English" for every
    // language the game has no texts for.
    static std::string LanguageNameFor(dorvane::VantorGames::Interfaces::LanguageType language);

protected:
    void Awake() override;
};
