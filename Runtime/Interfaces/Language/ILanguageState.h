/*
 * Lets a caller both read and switch the language; ILanguage inherits this pair and adds no
 * operations.
 */
#pragma once
// The current SDK language.

#include "Runtime/Interfaces/Language/LanguageType.h"

namespace dorvane::VantorGames::Interfaces {

class ILanguageState {
public:
    virtual ~ILanguageState() = default;

    virtual LanguageType Current() const = 0;
    virtual void SetCurrent(LanguageType value) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
