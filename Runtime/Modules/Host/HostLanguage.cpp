/*
 * Translates between the game's language type and the engine's language through one table searched
 * from either side. Both lookups walk it from the top and fall back to English when no row
 * matches.
 */
#include "Runtime/Modules/Host/HostLanguage.h"

#include <array>
#include <utility>

namespace dorvane::VantorGames::HostModules {
namespace {

using engine::SystemLanguage;
using Interfaces::LanguageType;

// The first matching row wins, so a language should stand once on each side. A new row also needs
// the array size raised.
constexpr std::array<std::pair<LanguageType, SystemLanguage>, 15> kTable{{
    {LanguageType::English, SystemLanguage::English},
    {LanguageType::Russian, SystemLanguage::Russian},
    {LanguageType::Japanese, SystemLanguage::Japanese},
    {LanguageType::Chinese, SystemLanguage::Chinese},
    {LanguageType::Turkish, SystemLanguage::Turkish},
    {LanguageType::Hindi, SystemLanguage::Hindi},
    {LanguageType::Korean, SystemLanguage::Korean},
    {LanguageType::Portuguese, SystemLanguage::Portuguese},
    {LanguageType::Indonesian, SystemLanguage::Indonesian},
    {LanguageType::German, SystemLanguage::German},
    {LanguageType::Spanish, SystemLanguage::Spanish},
    {LanguageType::Italian, SystemLanguage::Italian},
    {LanguageType::Ukrainian, SystemLanguage::Ukrainian},
    {LanguageType::Polish, SystemLanguage::Polish},
    {LanguageType::French, SystemLanguage::French},
}};

}  // namespace

LanguageType HostLanguage::LanguageTypeOf(SystemLanguage platformLanguage) {
    for (const auto& [type, language] : kTable)
        if (language == platformLanguage) return type;
    // The fallback loses the original: a system language without a row reads as English, and
    // writing that result back gives the English code.
    return LanguageType::English;
}

SystemLanguage HostLanguage::SystemLanguageOf(LanguageType languageType) {
    for (const auto& [type, language] : kTable)
        if (type == languageType) return language;
    return SystemLanguage::English;
}

}  // namespace dorvane::VantorGames::HostModules
