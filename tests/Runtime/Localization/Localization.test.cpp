// The SDK's localization: lookups by key and language, fonts by language, and the shipped
// table and styles the overlay draws with.
#include "Runtime/Modules/Core/Localization/Localization.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/CoreModulesTypes.h"
#include "Runtime/Modules/Core/Localization/ElementStyle.h"
#include "tests/Support/EngineFixture.h"

namespace dorvane::VantorGames::CoreModules {
namespace {

using Interfaces::LanguageType;

// Fills only the key, the English text and, if given, the Ukrainian one. The other translations
// keep their defaults, so a test using this helper should read only those two languages.
std::shared_ptr<LocalizationText> MakeText(std::string key, std::string english, std::string ukrainian = {}) {
    auto text = std::make_shared<LocalizationText>();
    text->SetKey(std::move(key));
    text->englishValue = std::move(english);
    text->ukrainian = std::move(ukrainian);
    return text;
}

TEST(LocalizationTable, TheFirstOfTwoTextsWithOneKeyWins) {
    LocalizationTable table;
    // Texts() hands out the list itself, so the assignment replaces the table's content.
    table.Texts() = {MakeText("Close", "first"), MakeText("Close", "second")};
    // ASSERT stops the test here, since the next line dereferences the result and would crash on
    // null.
    ASSERT_NE(table["Close"], nullptr);
    EXPECT_EQ(table["Close"]->englishValue, "first");
    // The call form finds the text and picks the language in one step, and it has to follow the
    // same first-match rule as the indexer.
    EXPECT_EQ(table("Close", LanguageType::English), "first");
}

TEST(LocalizationTable, KeysAreCaseSensitiveAndUnknownKeysGiveNothing) {
    LocalizationTable table;
    // The null entry comes first on purpose, so each lookup below has to step over it before it
    // can compare a key.
    table.Texts() = {nullptr, MakeText("Close", "Close")};
    EXPECT_EQ(table["close"], nullptr);
    EXPECT_EQ(table["CLOSE"], nullptr);
    EXPECT_EQ(table["Missing"], nullptr);
    // An unknown key gives an empty string here, where the indexer gives null. Callers of this
    // form need no null check but cannot tell a missing key from an empty text.
    EXPECT_EQ(table("close", LanguageType::English), "");
    EXPECT_NE(table["Close"], nullptr) << "an empty entry before it is skipped";
}

TEST(LocalizationText, AnEmptyTranslationStaysEmpty) {
    const auto text = MakeText("Close", "Close", "");
    // The English value is "Close", so a fallback to English would show up as a non-empty result.
    EXPECT_EQ(text->GetStringFromLanguage(LanguageType::Ukrainian), "");
    EXPECT_EQ((*text)[LanguageType::Ukrainian], "");
}

TEST(LocalizationText, EachLanguageReadsItsOwnField) {
    LocalizationText text;
    // The order of these pointers must match the numbers of LanguageType: index 0 is English, 12
    // Ukrainian and 14 French. A field listed out of place would make the loop below fail for a
    // correct table.
    std::string* fields[] = {&text.englishValue, &text.russianValue, &text.japaneseValue, &text.chineseValue,
                             &text.turkishValue, &text.hindiValue,   &text.koreanValue,   &text.portuguese,
                             &text.indonesian,   &text.german,       &text.spanish,       &text.italian,
                             &text.ukrainian,    &text.polish,       &text.french};
    // Each field gets its own text, so reading a neighbour's field gives the wrong number. Index
    // 5, for example, must return "value 5" from hindiValue.
    for (int i = 0; i < 15; ++i) *fields[i] = "value " + std::to_string(i);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(text.GetStringFromLanguage(static_cast<LanguageType>(i)), "value " + std::to_string(i))
            << engine::EnumName(static_cast<LanguageType>(i));
    // A number outside the enumeration reads the English field, which holds "value 0", and does
    // not throw.
    EXPECT_EQ(text.GetStringFromLanguage(static_cast<LanguageType>(99)), "value 0") << "outside the enumeration";
}

TEST(LocalizationFonts, CjkLanguagesGetTheirOwnFontsAndTheRestTheBaseFont) {
    LocalizationFonts fonts;
    // Four separate Font objects are made because the checks compare shared pointers: the result
    // must be the very same object, not a font with an equal file name.
    fonts.baseFont = std::make_shared<engine::Font>("base.ttf");
    fonts.japaneseFont = std::make_shared<engine::Font>("japanese.ttf");
    fonts.chineseFont = std::make_shared<engine::Font>("chinese.ttf");
    fonts.koreanFont = std::make_shared<engine::Font>("korean.ttf");
    // Each case points at a member of the local fonts object instead of copying it, which is valid
    // as long as that object outlives the loop. Hindi is listed with the base font because it has
    // no font member of its own.
    struct Case {
        LanguageType language;
        const std::shared_ptr<engine::Font>* expected;
    } cases[] = {
        {LanguageType::Hindi, &fonts.baseFont},        {LanguageType::Korean, &fonts.koreanFont},
        {LanguageType::Japanese, &fonts.japaneseFont}, {LanguageType::Chinese, &fonts.chineseFont},
        {LanguageType::English, &fonts.baseFont},      {LanguageType::Russian, &fonts.baseFont},
        {LanguageType::French, &fonts.baseFont},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fonts.GetFontFromLanguage(c.language), *c.expected) << engine::EnumName(c.language);
        EXPECT_EQ(fonts[c.language], *c.expected) << engine::EnumName(c.language);
    }
}

TEST(LocalizationFonts, AMissingFontIsNotReplaced) {
    LocalizationFonts fonts;
    // Only the base font is set, and Korean still gives null. Code that draws with the result has
    // to allow for an unset font.
    fonts.baseFont = engine::Font::Default();
    EXPECT_EQ(fonts[LanguageType::Korean], nullptr);
}

// The shipped assets under Assets/Resources/VantorSDK.
class ShippedLocalization : public grell::testing::EngineFixture {
protected:
    ShippedLocalization() {
        // The fixture object is built anew for each test, but a static local is initialised once
        // per process, so the types are registered a single time.
        static const bool registered = [] {
            RegisterCoreModulesTypes();
            engine::RegisterUITypes(engine::TypeRegistry::Instance());
            engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
            return true;
        }();
        (void)registered;
        // The load comes after the registration because data files name their types, as the
        // "$type" member in the last test shows. A null result is left for each test to check,
        // since an ASSERT cannot be used in a constructor.
        localization = engine::Resources::Load<Localization>("VantorSDK/Localization");
    }
    std::shared_ptr<Localization> localization;
};

TEST_F(ShippedLocalization, EveryOverlayKeyHasATextInEveryLanguage) {
    ASSERT_NE(localization, nullptr);
    // A new overlay text needs its key added here to be covered. The seven keys are checked
    // against fifteen languages, which makes 105 texts.
    for (const char* key : {"PauseStartsIn", "AdStartsIn", "Interstitial", "Close", "Rewarded", "Success", "Cancel"}) {
        // Checked before the inner loop, because an absent key would also give empty strings and
        // be reported fifteen times as a missing translation.
        ASSERT_NE(localization->Table()[key], nullptr) << key;
        for (int i = 0; i < 15; ++i)
            EXPECT_FALSE(localization->Table()(key, static_cast<LanguageType>(i)).empty())
                << key << " in " << engine::EnumName(static_cast<LanguageType>(i));
    }
}

TEST_F(ShippedLocalization, CountdownTemplatesCarryThePlaceholderInEveryLanguage) {
    ASSERT_NE(localization, nullptr);
    // Only the two countdown texts are expected to hold the mark "[...]". A translation that drops
    // it would have no place for the changing part.
    for (const char* key : {"PauseStartsIn", "AdStartsIn"})
        for (int i = 0; i < 15; ++i)
            EXPECT_NE(localization->Table()(key, static_cast<LanguageType>(i)).find("[...]"), std::string::npos)
                << key << " in " << engine::EnumName(static_cast<LanguageType>(i));
    EXPECT_EQ(localization->Table()("PauseStartsIn", LanguageType::English), "Pause starts in [...]");
}

TEST_F(ShippedLocalization, FontsAreTheSystemFonts) {
    ASSERT_NE(localization, nullptr);
    const LocalizationFonts& fonts = localization->Fonts();
    // Pointers are compared, so the font named in the asset must resolve to the one shared default
    // font and not to a second copy of it.
    EXPECT_EQ(fonts.baseFont, engine::Font::Default());
    EXPECT_EQ(fonts[LanguageType::Hindi], engine::Font::Default());
    // Noto Sans CJK where installed, the base font otherwise.
    EXPECT_EQ(fonts[LanguageType::Korean], engine::Font::Cjk());
    // Japanese and Korean are expected to share one CJK font object, although LocalizationFonts
    // keeps a separate member for each.
    EXPECT_EQ(fonts[LanguageType::Japanese], engine::Font::Cjk());
    // Without a CJK font installed, the CJK font draws from the base font's file.
    const engine::Font& cjk = *engine::Font::Cjk();
    // Which branch runs depends on the fonts installed on the machine, so the test can pass with
    // or without a CJK font.
    if (cjk.HasCjkGlyphs())
        EXPECT_NE(cjk.File(), engine::Font::Default()->File());
    else
        EXPECT_EQ(cjk.File(), engine::Font::Default()->File());
}

TEST_F(ShippedLocalization, RuntimeAssetsReferenceTheLocalizationAndEightStyles) {
    const auto assets = engine::Resources::Load<RuntimeAssets>("VantorSDK/RuntimeAssets");
    ASSERT_NE(assets, nullptr);
    // Compares pointers: the localization reached through the runtime assets is the same object
    // the fixture loaded by its own path, so the two loads share one instance.
    EXPECT_EQ(assets->Localization(), localization);
    // The list holds the addresses of the style pointers, which avoids copying them and relies on
    // the accessors returning references.
    for (const auto* style : {&assets->ShadowStyle(), &assets->MessageStyle(), &assets->GreenButtonStyle(),
                              &assets->RedButtonStyle(), &assets->YellowButtonStyle(), &assets->RotationLockStyle(),
                              &assets->HeaderStyle(), &assets->NotificationStyle()})
        EXPECT_NE(*style, nullptr);
    // The loop above only records a failure and carries on, so this style needs a stopping check
    // before it is dereferenced.
    ASSERT_NE(assets->NotificationStyle(), nullptr);
    const engine::GUIStyle& notification = *assets->NotificationStyle();  // the implicit conversion
    EXPECT_GT(notification.normal.background.a, 0.5f) << "a dark panel behind light text";
    EXPECT_GT(notification.normal.textColor.r, 0.8f);
    EXPECT_LT(notification.normal.background.r, 0.2f);
    EXPECT_EQ(notification.alignment, engine::TextAnchor::MiddleCenter);
}

TEST_F(ShippedLocalization, AFontNamingNothingIsRefusedWithTheFileAndTheField) {
    // Two fonts are named so that the message has to single out the bad one: the error must point
    // at koreanFont and not just at the Fonts object.
    const std::string text = R"({"$type": "Localization", "Fonts": {"baseFont": "DejaVuSans", "koreanFont": "Nanum"}})";
    try {
        engine::Resources::ReadDataAsset(text, "VantorSDK/Broken.json");
        // Reached only when nothing was thrown. An exception of another type passes the catch
        // below and is reported by the test framework as a failure.
        FAIL() << "an unknown font was accepted";
    } catch (const engine::DataFileError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("VantorSDK/Broken.json"), std::string::npos) << message;
        // The field is given as a quoted path from the root of the file, with a dot between the
        // levels.
        EXPECT_NE(message.find("\"Fonts.koreanFont\""), std::string::npos) << message;
        EXPECT_NE(message.find("\"Nanum\""), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace dorvane::VantorGames::CoreModules
