#pragma once
// The fonts the SDK's texts are drawn with, a plain record embedded in Localization: one base
// font and one each for Japanese, Chinese and Korean. A lookup never falls back: an empty
// font field gives an empty font (the GUI then uses the engine's default font).
//
// In a data file each font is a text: "DejaVuSans" (the engine's default font) or
// "NotoSansCJK" (the engine's CJK font, itself the default font where Noto Sans CJK is not
// installed) name system fonts, which an asset cannot point at by path; any other text is
// the path of a font file under Assets/Resources.

#include <memory>
#include <string>
#include <string_view>

#include "Engine/UI/Font.h"
#include "Runtime/Interfaces/Language/LanguageType.h"

namespace engine {
class FieldVisitor;
}

namespace dorvane::VantorGames::CoreModules {

struct LocalizationFonts {
    std::shared_ptr<engine::Font> baseFont;
    std::shared_ptr<engine::Font> japaneseFont;
    std::shared_ptr<engine::Font> chineseFont;
    std::shared_ptr<engine::Font> koreanFont;

    // Japanese, Chinese and Korean get their own fields; every other language the base font.
    const std::shared_ptr<engine::Font>& GetFontFromLanguage(Interfaces::LanguageType languageType) const noexcept;
    const std::shared_ptr<engine::Font>& operator[](Interfaces::LanguageType languageType) const noexcept {
        return GetFontFromLanguage(languageType);
    }

    // Throws engine::DataFileError for a text that names no system font and no font file.
    void VisitFields(engine::FieldVisitor& visitor);

    // The system-font names of a data file.
    static constexpr std::string_view kDefaultFontName = "DejaVuSans";
    static constexpr std::string_view kCjkFontName = "NotoSansCJK";
};

}  // namespace dorvane::VantorGames::CoreModules
