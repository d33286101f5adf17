#pragma once
// The language service handed out as VantorSDK::Language.

#include "Runtime/Interfaces/Language/ILanguageState.h"

namespace dorvane::VantorGames::Interfaces {

class ILanguage : public ILanguageState {};

}  // namespace dorvane::VantorGames::Interfaces
