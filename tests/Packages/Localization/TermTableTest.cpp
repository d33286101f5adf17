/*
 * Checks the term table against the shipped JSON file and against small JSON texts written inline.
 * Good input goes through Load or Parse and is then queried with Find, which answers a missing
 * translation with a null pointer. Broken input runs through one parameterised test that matches
 * the message of the engine::FormatException. The tests share only the constant path, so they can
 * run in any order.
 */
#include "Packages/Localization/TermTable.h"

#include "Engine/Core/Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace localization {
namespace {

using ::testing::HasSubstr;

const std::string kShippedTerms = std::string(GRELL_SOURCE_DIR) + "/Assets/Resources/Localization/Terms.json";

TEST(ShippedTerms, EveryTermHasATextInEveryLanguage) {
    const TermTable table = TermTable::Load(kShippedTerms);
    // ElementsAre compares order as well as content, so moving a language within the file fails
    // here too.
    EXPECT_THAT(table.Languages(),
                ::testing::ElementsAre("English", "Russian", "Turkish", "German", "Spanish", "French"));
    // These names are spelled out because the loop at the end sees only what the file holds: a
    // term renamed or dropped in the file would pass there and is caught here.
    for (const char* term :
         {"Door",           "Light Switcher", "Sound Object", "Reply (E)",   "Flashlight",  "New Game",
          "Continue",       "Start",          "Loading...",   "Paused",      "Resume",      "Restart",
          "Menu",           "Win Title",      "Win Text",     "Lose Title",  "Lose Text",   "Start Panel Text",
          "Prologue 1",     "Prologue 2",     "Prologue 3",   "Prologue 4",  "WASD - move", "E - interact",
          "F - flashlight", "Shift - run",    "C - crouch",   "Esc - pause", "Tab - ad"}) {
        for (const std::string& language : table.Languages()) {
            const std::string* text = table.Find(term, language);
            // ASSERT leaves the test on a null, which keeps the next line from dereferencing it.
            ASSERT_NE(text, nullptr) << term << " in " << language;
            EXPECT_FALSE(text->empty()) << term << " in " << language;
        }
    }
    // Covers terms that are in the file but not in the list above. It asks only for presence, so
    // an empty text would pass here.
    for (const std::string& term : table.Terms())
        for (const std::string& language : table.Languages())
            EXPECT_NE(table.Find(term, language), nullptr) << term << " has no " << language << " text";
}

TEST(TermTable, ATermMayLackALanguage) {
    const TermTable table =
        TermTable::Parse(R"({"languages": ["English", "German"], "terms": {"Door": {"English": "Door"}}})", "t.json");
    // German is declared but has no text for Door, so Find gives null and does not fall back to
    // the English text. An unknown term gives null in the same way.
    ASSERT_NE(table.Find("Door", "English"), nullptr);
    EXPECT_EQ(table.Find("Door", "German"), nullptr);
    EXPECT_EQ(table.Find("Window", "English"), nullptr);
}

struct BadFile {
    const char* name;
    const char* json;
    const char* expected;  // part of the message after "bad.json: "
    // GoogleTest finds this friend through the argument type and prints the case name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

class BadTermsFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadTermsFile, NamesTheFileAndTheField) {
    try {
        TermTable::Parse(GetParam().json, "bad.json");
        // Reached only when Parse returns normally. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "accepted";
    } catch (const engine::FormatException& error) {
        EXPECT_THAT(error.what(), HasSubstr(std::string("bad.json: ") + GetParam().expected));
    }
}

// Expected texts name the field by its path, with list indexes counted from zero: in ["English",
// 7] the bad entry is languages[1]. The lambda at the end turns the case name into the test name,
// so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadTermsFile,
    ::testing::Values(
        BadFile{"NotJson", R"({"languages": ["English"],)", "is not valid JSON"},
        BadFile{"NotAnObject", R"("Door")", "must hold a JSON object"},
        BadFile{"UnknownField", R"({"languages": ["English"], "terms": {}, "fonts": {}})",
                "fonts: is not a known field"},
        BadFile{"NoLanguages", R"({"terms": {}})", "languages: is missing"},
        BadFile{"EmptyLanguages", R"({"languages": [], "terms": {}})", "languages: must be a non-empty list"},
        BadFile{"LanguageNotText", R"({"languages": ["English", 7], "terms": {}})",
                "languages[1]: must be a non-empty text"},
        BadFile{"LanguageTwice", R"({"languages": ["English", "English"], "terms": {}})",
                "languages[1]: \"English\" is listed twice"},
        BadFile{"NoTerms", R"({"languages": ["English"]})", "terms: is missing"},
        BadFile{"TermsAsList", R"({"languages": ["English"], "terms": ["Door"]})", "terms: must be an object"},
        BadFile{"TermAsText", R"({"languages": ["English"], "terms": {"Door": "Door"}})",
                "terms.Door: must be an object of translations"},
        BadFile{"UndeclaredLanguage", R"({"languages": ["English"], "terms": {"Door": {"Klingon": "x"}}})",
                "terms.Door.Klingon: is not one of the listed languages"},
        BadFile{"TranslationNotText", R"({"languages": ["English"], "terms": {"Door": {"English": null}}})",
                "terms.Door.English: must be a text"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(TermTable, AMissingFileIsNamed) {
    // The call sits in a lambda so that the matcher runs it and can catch what it throws.
    EXPECT_THAT(
        [] { TermTable::Load("/nonexistent/Terms.json"); },
        ::testing::ThrowsMessage<engine::FormatException>(HasSubstr("/nonexistent/Terms.json: cannot be opened")));
}

}  // namespace
}  // namespace localization
