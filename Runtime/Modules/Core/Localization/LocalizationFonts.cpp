#include "Runtime/Modules/Core/Localization/LocalizationFonts.h"

#include <filesystem>
#include <system_error>

#include "Engine/Core/Fields.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"

namespace dorvane::VantorGames::CoreModules {

using Interfaces::LanguageType;

namespace {

// How `font` is written in a data file: a system-font name, else its file under the resources.
std::string FontText(const std::shared_ptr<engine::Font>& font) {
    if (!font) return {};
    // Where no CJK font is installed the CJK font draws as the default one, and is written so.
    if (font == engine::Font::Cjk())
        return std::string(font->HasCjkGlyphs() ? LocalizationFonts::kCjkFontName
                                                : LocalizationFonts::kDefaultFontName);
    if (font == engine::Font::Default()) return std::string(LocalizationFonts::kDefaultFontName);
    std::error_code error;
    const std::filesystem::path relative =
        std::filesystem::relative(font->File(), engine::Resources::ResourcesRoot(), error);
    return error || relative.empty() ? font->File().generic_string() : relative.generic_string();
}

constexpr std::string_view kExpectedFont =
    "a system font (DejaVuSans, NotoSansCJK) or a font file under Assets/Resources";

// The font a data file names, or null for an empty text; a name that resolves to nothing is
// refused through the visitor, so the error names the file and the field.
std::shared_ptr<engine::Font> FontFromText(engine::FieldVisitor& visitor, std::string_view field,
                                           const std::string& text) {
    if (text.empty()) return nullptr;
    if (text == LocalizationFonts::kDefaultFontName) return engine::Font::Default();
    if (text == LocalizationFonts::kCjkFontName) return engine::Font::Cjk();
    if (std::shared_ptr<engine::Font> font = engine::Resources::Load<engine::Font>(text)) return font;
    visitor.RejectValue(field, kExpectedFont);
    throw engine::DataFileError("LocalizationFonts: field \"" + std::string(field) + "\": expected " +
                                std::string(kExpectedFont) + ", found \"" + text + "\".");
}

void FontField(engine::FieldVisitor& visitor, std::string_view name, std::shared_ptr<engine::Font>& font) {
    const std::string before = FontText(font);
    std::string text = before;
    visitor.Field(name, text);
    if (text != before) font = FontFromText(visitor, name, text);
}

}  // namespace

const std::shared_ptr<engine::Font>& LocalizationFonts::GetFontFromLanguage(LanguageType languageType) const noexcept {
    switch (languageType) {
    case LanguageType::Japanese: return japaneseFont;
    case LanguageType::Chinese: return chineseFont;
    case LanguageType::Korean: return koreanFont;
    default: return baseFont;
    }
}

void LocalizationFonts::VisitFields(engine::FieldVisitor& visitor) {
    FontField(visitor, "baseFont", baseFont);
    FontField(visitor, "japaneseFont", japaneseFont);
    FontField(visitor, "chineseFont", chineseFont);
    FontField(visitor, "koreanFont", koreanFont);
}

}  // namespace dorvane::VantorGames::CoreModules
