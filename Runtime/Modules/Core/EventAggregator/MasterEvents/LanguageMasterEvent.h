#pragma once
// The current language: published by the language module; received by OverlayWrapper.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/Interfaces/Language/LanguageType.h"

namespace dorvane::VantorGames::CoreModules {

struct LanguageMasterEvent {
    const Interfaces::LanguageType languageType;

    constexpr explicit LanguageMasterEvent(Interfaces::LanguageType givenLanguageType) noexcept
        : languageType(givenLanguageType) {}

    friend constexpr bool operator==(const LanguageMasterEvent&, const LanguageMasterEvent&) noexcept = default;
};

}  // namespace dorvane::VantorGames::CoreModules
