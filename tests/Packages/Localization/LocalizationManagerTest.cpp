/*
 * Checks how texts are looked up by term and language, how parameters are filled in, and how
 * registered targets and change handlers follow a language switch. Most tests use a manager built
 * from the shipped term file; a few parse a small table of their own to reach cases such as a term
 * without text in one language. Adding a target calls its setter at once and returns a Localize
 * handle, which keeps the registration until it is released or destroyed. A switch to a different
 * language first runs the setters of the remaining targets and then the subscribed handlers, and
 * both may change the registrations while this is going on.
 */
#include "Packages/Localization/LocalizationManager.h"

#include "Engine/Core/Log.h"
#include "tests/Support/AllocationCounter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

namespace localization {
namespace {

using ::testing::ElementsAre;

// The expected texts in this file are those of the shipped table, so rewording a term there means
// changing the tests that use it too.
const std::string kShippedTerms = std::string(GRELL_SOURCE_DIR) + "/Assets/Resources/Localization/Terms.json";

// gtest builds a new fixture for each test, so every test starts with a fresh manager in the first
// language, with no targets or handlers left over.
class ShippedLocalization : public ::testing::Test {
protected:
    LocalizationManager manager{TermTable::Load(kShippedTerms)};
};

struct PromptCase {
    const char* language;
    const char* door;
    const char* reply;
    const char* flashlight;
    // gtest finds this function by argument-dependent lookup and prints the language in failure
    // messages; without it the case would be shown as raw bytes.
    friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.language; }
};

class PromptTerms : public ShippedLocalization, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTerms, TranslateInTheCurrentLanguage) {
    const PromptCase& c = GetParam();
    ASSERT_TRUE(manager.SetCurrentLanguage(c.language));
    EXPECT_EQ(manager.CurrentLanguage(), c.language);
    // The last argument turns on the filling of parameters; it is off here, as it is when left
    // out.
    EXPECT_EQ(manager.GetTranslation("Door", true, 0, true, false), c.door);
    EXPECT_EQ(manager.GetTranslation("Reply (E)"), c.reply);
    EXPECT_EQ(manager.GetTranslation("Flashlight"), c.flashlight);
    // Left-to-right texts come back as written whatever the right-to-left options say.
    EXPECT_EQ(manager.GetTranslation("Reply (E)", true, 3, false), c.reply);
}

// The language becomes the last part of the test name. gtest allows only letters, digits and
// underscores there, so a language with a space in its name would need converting first.
INSTANTIATE_TEST_SUITE_P(Languages, PromptTerms,
                         ::testing::Values(PromptCase{"English", "Door", "Reply (E)", "Flashlight"},
                                           PromptCase{"Russian", "Дверь", "Ответить (E)", "Фонарик"},
                                           PromptCase{"Turkish", "Kapı", "Cevap ver (E)", "El Feneri"},
                                           PromptCase{"German", "Tür", "Antworten (E)", "Taschenlampe"},
                                           PromptCase{"Spanish", "Puerta", "Responder (E)", "Linterna"},
                                           PromptCase{"French", "Porte", "Répondre (E)", "Lampe torche"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.language); });

TEST_F(ShippedLocalization, StartsInTheFirstLanguage) { EXPECT_EQ(manager.CurrentLanguage(), "English"); }

TEST_F(ShippedLocalization, AnUnknownLanguageWarnsAndKeepsTheCurrentOne) {
    ASSERT_TRUE(manager.SetCurrentLanguage("German"));
    int changes = 0;
    manager.SubscribeLanguageChanged([&] { ++changes; });
    engine::LogCapture log;
    // Names are matched exactly: a lower-case first letter or a trailing space is enough to make a
    // name unknown.
    for (const char* name : {"Japanese", "german", "", "German "}) {
        EXPECT_FALSE(manager.SetCurrentLanguage(name)) << '"' << name << '"';
        EXPECT_EQ(manager.CurrentLanguage(), "German");
    }
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Localization: no language named \"Japanese\"; keeping German."));
    // One line for each of the four refused names, so nothing else was logged along the way.
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST_F(ShippedLocalization, AMissingTermGivesEmptyTextAndSaysSo) {
    // GetTranslation returns the same empty string for a missing term as it would for an empty
    // text; TryGetTranslation tells them apart by returning nullopt.
    EXPECT_EQ(manager.GetTranslation("Window"), "");
    EXPECT_EQ(manager.TryGetTranslation("Window"), std::nullopt);
    EXPECT_EQ(manager.TryGetTranslation("door"), std::nullopt) << "terms match exactly";
    EXPECT_EQ(manager.TryGetTranslation("Door"), "Door");
}

TEST(LocalizationManager, ATermWithoutTextInTheCurrentLanguageIsMissing) {
    // The table itself is accepted although "Door" has no French text; the gap shows only when the
    // term is looked up.
    LocalizationManager manager(
        TermTable::Parse(R"({"languages": ["English", "French"], "terms": {"Door": {"English": "Door"}}})", "t.json"));
    manager.SetCurrentLanguage("French");
    EXPECT_EQ(manager.TryGetTranslation("Door"), std::nullopt) << "no fallback to another language";
}

TEST(LocalizationManager, ParametersAreFilledOnlyWhenAsked) {
    LocalizationManager manager(TermTable::Parse(
        R"({"languages": ["English"], "terms": {
              "Left": {"English": "{[COUNT]} of {[TOTAL]} left"},
              "Odd": {"English": "{[COUNT] and {[COUNT]}]} {["}
        }})",
        "t.json"));
    manager.SetParameter("COUNT", "3");
    EXPECT_EQ(manager.GetTranslation("Left"), "{[COUNT]} of {[TOTAL]} left");
    // TOTAL has no value yet, so its marker stays in the text as written instead of turning into
    // an empty string.
    EXPECT_EQ(manager.GetTranslation("Left", true, 0, true, true), "3 of {[TOTAL]} left");
    manager.SetParameter("TOTAL", "5");
    EXPECT_EQ(manager.GetTranslation("Left", true, 0, true, true), "3 of 5 left");
    // The first "{[" meets another "{[" before any "]}", so it is plain text. The inner {[COUNT]}
    // becomes 3, and the leftover "]}" and the unclosed "{[" at the end stay. Pairing the first
    // opener with the first closer would instead look for a parameter named "COUNT] and {[COUNT".
    EXPECT_EQ(manager.GetTranslation("Odd", true, 0, true, true), "{[COUNT] and 3]} {[");
}

// ---- scene texts that follow the language

class LocalizeTargets : public ShippedLocalization {
protected:
    // The setter keeps a reference to the vector, so the vector must outlive the registration. The
    // tests declare their vectors before the handles, which are then destroyed first.
    Localize Track(const std::string& term, std::vector<std::string>& shown) {
        return manager.AddTarget(term, [&shown](const std::string& text) { shown.push_back(text); });
    }
};

TEST_F(LocalizeTargets, AreAppliedAtOnceAndOnEveryChange) {
    std::vector<std::string> door, menu;
    Localize doorText = Track("Door", door);
    Localize menuText = Track("Menu", menu);
    manager.SetCurrentLanguage("Russian");
    manager.SetCurrentLanguage("Russian");  // no change, nothing re-applied
    manager.SetCurrentLanguage("Turkish");
    EXPECT_THAT(door, ElementsAre("Door", "Дверь", "Kapı"));
    EXPECT_THAT(menu, ElementsAre("Menu", "Меню", "Menü"));

    // Changing the term applies it at once in the current language, here Turkish, without waiting
    // for the next switch.
    doorText.SetTerm("Flashlight");
    EXPECT_EQ(doorText.Term(), "Flashlight");
    EXPECT_EQ(door.back(), "El Feneri");
}

TEST_F(LocalizeTargets, ReleasedOrDestroyedTargetsAreLeftAlone) {
    std::vector<std::string> kept, released, destroyed;
    Localize keep = Track("Start", kept);
    Localize release = Track("Start", released);
    { Localize gone = Track("Start", destroyed); }
    release.Release();
    EXPECT_FALSE(release.IsRegistered());
    // Three targets were added; one went with the scope of its handle and one was released by
    // hand, which leaves only "keep".
    EXPECT_EQ(manager.TargetCount(), 1u);

    // Moving a handle hands over its registration: the setter is not run again, and the later
    // switch adds just one entry to "kept".
    Localize moved = std::move(keep);
    EXPECT_FALSE(keep.IsRegistered());  // NOLINT(bugprone-use-after-move): the moved-from state is what is tested
    EXPECT_TRUE(moved.IsRegistered());
    manager.SetCurrentLanguage("German");
    EXPECT_THAT(kept, ElementsAre("Start", "Starten"));
    EXPECT_THAT(released, ElementsAre("Start"));
    EXPECT_THAT(destroyed, ElementsAre("Start"));
}

TEST_F(LocalizeTargets, AMissingTermShowsEmptyAndWarns) {
    engine::LogCapture log;
    std::vector<std::string> shown;
    Localize text = Track("Window", shown);
    // The setter is still called, with empty text, so a target does not go on showing an older
    // text when its term is missing.
    EXPECT_THAT(shown, ElementsAre(""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Localization: no text for \"Window\" in English."));
}

TEST_F(LocalizeTargets, ASetterMayReleaseOrAddTargetsDuringAChange) {
    std::vector<std::string> first, second, added;
    // Both handles are declared before firstText because its setter refers to them. That setter
    // already runs inside AddTarget, but the language is still English then, so the branch that
    // uses them is skipped.
    Localize secondText;
    Localize addedText;
    Localize firstText = manager.AddTarget("Resume", [&](const std::string& text) {
        first.push_back(text);
        if (manager.CurrentLanguage() == "Spanish") {
            secondText.Release();
            addedText = Track("Paused", added);
        }
    });
    secondText = Track("Resume", second);
    manager.SetCurrentLanguage("Spanish");
    EXPECT_THAT(first, ElementsAre("Resume", "Reanudar"));
    // secondText was registered after firstText, so its turn had not come when it was released,
    // and the running pass must skip it.
    EXPECT_THAT(second, ElementsAre("Resume")) << "released before its turn";
    // Adding the target already showed it in Spanish; if the running pass went on to reach it, the
    // text would appear twice.
    EXPECT_THAT(added, ElementsAre("En pausa")) << "shown once, when added";
    EXPECT_EQ(manager.TargetCount(), 2u);
}

// Texts of objects shown for the first time mid-game register then; with room made ahead
// that must allocate nothing and behave like any other target.
TEST_F(LocalizeTargets, ReservedTargetsRegisterWithoutAllocatingAndFollowEveryChange) {
    manager.ReserveTargets(3);
    // Assigning a string_view copies no characters, so the setters add no allocations to the
    // count. A view owns nothing, so the checks below rely on the passed strings living on after
    // the call.
    std::string_view door, menu, start;
    Localize doorText, menuText, startText;
    {
        grell::testing::AllocationCounter counter;
        doorText = manager.AddTarget("Door", [&door](const std::string& text) { door = text; });
        menuText = manager.AddTarget("Menu", [&menu](const std::string& text) { menu = text; });
        startText = manager.AddTarget("Start", [&start](const std::string& text) { start = text; });
        // Read inside the block, before any of the checks that follow can allocate and blur the
        // count.
        EXPECT_EQ(counter.Count(), 0u);
    }
    EXPECT_EQ(door, "Door");
    EXPECT_EQ(manager.TargetCount(), 3u);
    // What a text makes room for: the longest language in bytes, not in letters.
    EXPECT_EQ(manager.LongestTranslation("Door"), std::string_view("Дверь").size());
    // An unknown term needs no room and gives 0 rather than an error.
    EXPECT_EQ(manager.LongestTranslation("Window"), 0u);

    // One more than was reserved still registers, and a release in the middle leaves the rest.
    std::vector<std::string> extra;
    // This is the fourth target where room was made for three: the reservation is no upper limit.
    Localize extraText = Track("Menu", extra);
    menuText.Release();
    EXPECT_FALSE(menuText.IsRegistered());
    EXPECT_TRUE(startText.IsRegistered());
    manager.SetCurrentLanguage("Russian");
    EXPECT_EQ(door, "Дверь");
    // Released before the switch, so it still holds its English text while its neighbours on both
    // sides have moved on.
    EXPECT_EQ(menu, "Menu");
    EXPECT_THAT(extra, ElementsAre("Menu", "Меню"));
    manager.SetCurrentLanguage("German");
    EXPECT_EQ(start, "Starten");
    startText.SetTerm("Door");
    EXPECT_EQ(startText.Term(), "Door");
    EXPECT_EQ(start, "Tür");
    // door, start and extra remain; SetTerm changed an existing registration and did not add one.
    EXPECT_EQ(manager.TargetCount(), 3u);
}

TEST_F(LocalizeTargets, AHandleThatOutlivesItsManagerIsInert) {
    std::vector<std::string> shown;
    // Declared outside the block, so the handle is still there after the manager it was registered
    // with has been destroyed.
    Localize text;
    {
        LocalizationManager shortLived(TermTable::Load(kShippedTerms));
        text = shortLived.AddTarget("Door", [&](const std::string& t) { shown.push_back(t); });
    }
    EXPECT_FALSE(text.IsRegistered());
    // Neither call may reach the destroyed manager. Both do nothing, as the single "Door" in
    // "shown" confirms.
    text.SetTerm("Menu");
    text.Release();
    EXPECT_THAT(shown, ElementsAre("Door"));
}

TEST_F(ShippedLocalization, LanguageChangedHandlersMayUnsubscribeDuringDelivery) {
    std::vector<std::string> calls;
    // The first handler reads both tokens by reference when it is called. They have to exist
    // before the lambda is made, and "second" gets its real value only after that.
    LanguageChangedToken first = 0, second = 0;
    first = manager.SubscribeLanguageChanged([&] {
        calls.push_back("first " + manager.CurrentLanguage());
        EXPECT_TRUE(manager.UnsubscribeLanguageChanged(first));
        EXPECT_TRUE(manager.UnsubscribeLanguageChanged(second));
    });
    second = manager.SubscribeLanguageChanged([&] { calls.push_back("second"); });
    manager.SubscribeLanguageChanged([&] { calls.push_back("third " + manager.CurrentLanguage()); });

    manager.SetCurrentLanguage("French");
    manager.SetCurrentLanguage("English");
    // In the French round the first handler removes itself and the second before the second has
    // its turn, yet delivery goes on to the third. In the English round only the third is left.
    EXPECT_THAT(calls, ElementsAre("first French", "third French", "third English"));
    // The token was already used up inside the handler, so unsubscribing it again reports false.
    EXPECT_FALSE(manager.UnsubscribeLanguageChanged(first));
}

TEST_F(ShippedLocalization, TargetsShowTheNewLanguageBeforeHandlersHearOfIt) {
    std::string shown;
    Localize text = manager.AddTarget("Paused", [&](const std::string& t) { shown = t; });
    std::string seenByHandler;
    manager.SubscribeLanguageChanged([&] { seenByHandler = shown; });
    manager.SetCurrentLanguage("French");
    // If handlers ran before the targets, this one would still have seen "Paused". Handlers may
    // therefore rely on texts that are already translated, for example to measure them.
    EXPECT_EQ(seenByHandler, "En pause");
}

}  // namespace
}  // namespace localization
