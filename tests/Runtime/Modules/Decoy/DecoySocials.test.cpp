// The simulated social service: scores live in the default prefs container; score
// and table requests are answered with SocialsPlatformEvent and their callbacks stay pending.

#include "Runtime/Modules/Decoy/DecoySocials.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Modules/Common/SerializationTools.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/SocialsPlatformEvent.h"
#include "tests/Runtime/Support/EditorScope.h"
#include "tests/Runtime/Support/EventRecorder.h"
#include "tests/Runtime/Support/MemoryPrefs.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace CO = dorvane::VantorGames::CommonModules;
namespace DM = dorvane::VantorGames::DecoyModules;
using Lines = std::vector<std::string>;

namespace {
// Follows a score from SetScore down to the stored text, and a request from its call to the
// published answer. Two recorders on one aggregator keep the answers apart from the log lines. The
// prefs write into store, so a test can check the typed value and the JSON text of the same score.
// The last test repeats the calls inside the editor, where scores are still saved but no answer is
// published.
class DecoySocialsTest : public ::testing::Test {
protected:
    std::shared_ptr<CM::EventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    grell::test::LogRecorder log{aggregator};
    grell::test::EventRecorder<CM::SocialsPlatformEvent> answers{aggregator};
    // Must stay declared before prefs, which is built on it, and prefs before socials.
    grell::test::Store store;
    std::shared_ptr<grell::test::MemoryPrefs> prefs = std::make_shared<grell::test::MemoryPrefs>(store);
    DM::DecoySocials socials{aggregator, prefs};
};
}  // namespace

TEST_F(DecoySocialsTest, SetScoreLeavesTheIntegerInTheDefaultContainerWrittenAtOnce) {
    socials.SetScore("best", 120);
    EXPECT_EQ(prefs->GetInt("best", 0), 120);
    // One SetScore makes one write, with no separate save call needed.
    EXPECT_EQ(prefs->Default().writes, 1);
    EXPECT_EQ(store.at("json-data"), R"({"best":120})");
    // The entry must equal a value built from a 32-bit integer, not merely read back as 120.
    EXPECT_EQ(prefs->Default().dictionary.at("best"), CO::PrefsValue(std::int32_t{120}));
}

TEST_F(DecoySocialsTest, GetScoreIsAnsweredWithASocialsEventAndStaysPending) {
    bool resolved = false;
    socials.GetScore("best", [&](std::int32_t) { resolved = true; });
    // An assertion rather than an expectation, because events[0] is read next and must exist.
    ASSERT_EQ(answers.events.size(), 1u);
    EXPECT_EQ(answers.events[0],
              CM::SocialsPlatformEvent::CreateScoreEvent(CI::EventSource::ScoreValue, CI::EventType::Success, 0));
    // The event is the whole answer: the callback has not run, and the request is still counted as
    // pending.
    EXPECT_FALSE(resolved);
    EXPECT_EQ(socials.PendingScoreRequests(), 1u);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(DecoySocialsTest, GetScoreTableIsAnsweredWithASocialsEventAndStaysPending) {
    socials.GetScoreTable("best", 5, true, 2, nullptr, nullptr);
    ASSERT_EQ(answers.events.size(), 1u);
    const CM::SocialsPlatformEvent& answer = answers.events[0];
    EXPECT_EQ(answer.eventSource, CI::EventSource::ScoreTable);
    EXPECT_EQ(answer.eventType, CI::EventType::Success);
    EXPECT_EQ(answer.scoreValue, 0);
    // Success does not promise a table here, so a listener has to check the pointer before using
    // it.
    EXPECT_EQ(answer.scoreTable, nullptr);
    EXPECT_EQ(socials.PendingScoreTableRequests(), 1u);
    EXPECT_EQ(log.Lines(), (Lines{"DecoySocials|Message|GetScoreTable called."}));
}

TEST_F(DecoySocialsTest, SharingAndRatingOnlyLog) {
    socials.ShareThisGame();
    socials.SuggestGames();
    socials.RequestGameRating();
    socials.InvokeLeaderboard("best");
    EXPECT_EQ(
        log.Lines(),
        (Lines{"DecoySocials|Message|ShareThisGame called.", "DecoySocials|Message|SuggestGames called.",
               "DecoySocials|Message|RequestGameRating called.", "DecoySocials|Message|InvokeLeaderboard called."}));
    EXPECT_TRUE(answers.events.empty());
}

TEST_F(DecoySocialsTest, InsideTheEditorScoresStillGoToPrefsAndRequestsAreNotAnswered) {
    // Stays in force until the end of the test, so all the calls below run as if inside the
    // editor.
    grell::test::EditorScope editor;
    socials.SetScore("best", 7);
    socials.GetScore("best", nullptr);
    EXPECT_EQ(prefs->GetInt("best", 0), 7);
    EXPECT_TRUE(answers.events.empty());
}
