// The social-service base through a recording derived module; GameReadyWrapper; the
// score table.

#include "Runtime/Modules/Common/SocialsWrapper.h"

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Modules/Common/GameReadyWrapper.h"
#include "Runtime/Modules/Common/ScoreTable.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "tests/Runtime/Support/EditorScope.h"
#include "tests/Runtime/Support/EventRecorder.h"
#include "tests/Runtime/Support/MemoryPrefs.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace CO = dorvane::VantorGames::CommonModules;
namespace IF = dorvane::VantorGames::Interfaces;
using Lines = std::vector<std::string>;

namespace {

// Notes each provider call with its arguments as one line of text. Tests compare these lines apart
// from the log, which shows whether a request got past the editor check.
class RecordingSocials final : public CO::SocialsWrapper {
public:
    using SocialsWrapper::SocialsWrapper;
    Lines calls;

protected:
    void ShareThisGameExtern() override { calls.push_back("ShareThisGame"); }
    void SuggestGamesExtern() override { calls.push_back("SuggestGames"); }
    void RequestGameRatingExtern() override { calls.push_back("RequestGameRating"); }
    void GetScoreExtern(std::string_view tag) override { calls.push_back("GetScore " + std::string(tag)); }
    void SetScoreExtern(std::string_view tag, std::int32_t value) override {
        calls.push_back("SetScore " + std::string(tag) + " " + std::to_string(value));
    }
    void InvokeLeaderboardExtern(std::string_view tag) override {
        calls.push_back("InvokeLeaderboard " + std::string(tag));
    }
    void GetScoreTableExtern(std::string_view tag, std::int32_t leading, bool include, std::int32_t around) override {
        calls.push_back("GetScoreTable " + std::string(tag) + " " + std::to_string(leading) + " " +
                        (include ? "true" : "false") + " " + std::to_string(around));
    }
};

// Counts provider calls, so a test can tell a request that was only logged from one that was
// passed on.
class RecordingGameReady final : public CO::GameReadyWrapper {
public:
    using GameReadyWrapper::GameReadyWrapper;
    int externCalls = 0;

protected:
    void GameIsReadyExtern() override { ++externCalls; }
};

class SocialsWrapperTest : public ::testing::Test {
protected:
    // The aggregator, the recorder and the prefs are declared before the module that uses them, so
    // the module is destroyed first.
    std::shared_ptr<CM::EventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    grell::test::LogRecorder log{aggregator};
    grell::test::Store store;
    std::shared_ptr<grell::test::MemoryPrefs> prefs = std::make_shared<grell::test::MemoryPrefs>(store);
    RecordingSocials socials{aggregator, prefs};
};

}  // namespace

TEST_F(SocialsWrapperTest, LogsAndCallsTheProviderOutsideTheEditor) {
    socials.ShareThisGame();
    socials.SuggestGames();
    socials.RequestGameRating();
    socials.InvokeLeaderboard("best");
    // The log names the method but not its argument: the tag "best" appears only in the provider
    // call.
    EXPECT_EQ(log.Lines(),
              (Lines{"RecordingSocials|Message|ShareThisGame called.", "RecordingSocials|Message|SuggestGames called.",
                     "RecordingSocials|Message|RequestGameRating called.",
                     "RecordingSocials|Message|InvokeLeaderboard called."}));
    EXPECT_EQ(socials.calls, (Lines{"ShareThisGame", "SuggestGames", "RequestGameRating", "InvokeLeaderboard best"}));
}

TEST_F(SocialsWrapperTest, InsideTheEditorOnlyLogs) {
    grell::test::EditorScope editor;
    socials.ShareThisGame();
    socials.SuggestGames();
    socials.RequestGameRating();
    socials.InvokeLeaderboard("best");
    socials.GetScore("best", nullptr);
    // Four lines for five calls: GetScore logs nothing. It still leaves a pending request, even
    // with a null callback and with no provider asked.
    EXPECT_EQ(log.Count(), 4u);
    EXPECT_TRUE(socials.calls.empty());
    EXPECT_EQ(socials.PendingScoreRequests(), 1u);
}

TEST_F(SocialsWrapperTest, SetScoreGoesToTheProviderOrInTheEditorToPrefs) {
    socials.SetScore("best", 120);
    EXPECT_EQ(socials.calls, (Lines{"SetScore best 120"}));
    // Outside the editor the score belongs to the provider, and the local prefs must not get a
    // copy.
    EXPECT_FALSE(prefs->HasKey("best"));
    {
        grell::test::EditorScope editor;
        socials.SetScore("best", 130);
    }
    EXPECT_EQ(prefs->GetInt("best", 0), 130);
    // One write is counted with no further call, so the editor path saves as part of SetScore and
    // does not wait for a later Save.
    EXPECT_EQ(prefs->Default().writes, 1);  // written at once
    EXPECT_EQ(log.Count(), 0u);
}

// Requests are not matched to answers by tag. The answer for "a" also resolves the request for
// "c", and both callbacks get 42. The null callback is passed over but its request is removed too.
TEST_F(SocialsWrapperTest, AScoreAnswerResolvesEveryPendingRequestNewestFirst) {
    Lines order;
    socials.GetScore("a", [&](std::int32_t v) { order.push_back("first " + std::to_string(v)); });
    socials.GetScore("b", nullptr);
    socials.GetScore("c", [&](std::int32_t v) { order.push_back("third " + std::to_string(v)); });
    EXPECT_EQ(socials.calls, (Lines{"GetScore a", "GetScore b", "GetScore c"}));
    aggregator->Publish(CM::ScorePlatformEvent(CI::EventType::Success, "a", 42));
    EXPECT_EQ(order, (Lines{"third 42", "first 42"}));
    EXPECT_EQ(socials.PendingScoreRequests(), 0u);
    // Nothing is pending any more, so a second answer must call no one again.
    aggregator->Publish(CM::ScorePlatformEvent(CI::EventType::Success, "a", 1));
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(SocialsWrapperTest, ARequestMadeWhileAnswersAreDeliveredWaitsForTheNextAnswer) {
    int answers = 0;
    socials.GetScore("a", [&](std::int32_t) {
        ++answers;
        // Asks again from inside the callback. The requests being answered must be set apart from
        // new ones: if the new one joined the round under way, answers would already be 2 after
        // the first event.
        socials.GetScore("a", [&](std::int32_t) { ++answers; });
    });
    aggregator->Publish(CM::ScorePlatformEvent(CI::EventType::Success, "a", 1));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(socials.PendingScoreRequests(), 1u);
    aggregator->Publish(CM::ScorePlatformEvent(CI::EventType::Success, "a", 2));
    EXPECT_EQ(answers, 2);
}

TEST_F(SocialsWrapperTest, ATableAnswerResolvesThePendingTableRequests) {
    std::vector<std::shared_ptr<IF::IScoreTable>> tables;
    int errors = 0;
    socials.GetScoreTable(
        "best", 10, true, 3, [&](const std::shared_ptr<IF::IScoreTable>& t) { tables.push_back(t); },
        [&] { ++errors; });
    EXPECT_EQ(log.Messages(), (Lines{"GetScoreTable called."}));
    EXPECT_EQ(socials.calls, (Lines{"GetScoreTable best 10 true 3"}));
    // Rows keep the order of the JSON array and are indexed from 0, so position 1 stands at index
    // 0.
    aggregator->Publish(CM::ScoreTablePlatformEvent(
        CI::EventType::Success,
        R"([{"name":"Ann","position":1,"score":300,"pictureURL":"a.png"},{"name":"Bo","position":2,"score":250,"pictureURL":""}])"));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(errors, 0);
    ASSERT_EQ(tables[0]->Count(), 2);
    EXPECT_EQ((*tables[0])[0], IF::PlayerScore("Ann", 1, 300, "a.png"));
    EXPECT_EQ(tables[0]->At(1).score, 250);
    EXPECT_EQ(socials.PendingScoreTableRequests(), 0u);
}

TEST_F(SocialsWrapperTest, AnErrorOrUnreadableTableAnswersTheErrorCallbacks) {
    int resolved = 0;
    int errors = 0;
    const auto ask = [&] {
        socials.GetScoreTable(
            "best", 1, false, 0, [&](const std::shared_ptr<IF::IScoreTable>&) { ++resolved; }, [&] { ++errors; });
    };
    ask();
    // The text alone would read as an empty table. The event type decides, so the error callback
    // runs and the text does not matter.
    aggregator->Publish(CM::ScoreTablePlatformEvent(CI::EventType::Error, "[]"));
    EXPECT_EQ(errors, 1);
    ask();
    // Drops the "GetScoreTable called." line that the request has just logged, so the count below
    // covers the answer alone.
    log.Clear();
    aggregator->Publish(CM::ScoreTablePlatformEvent(CI::EventType::Success, "not json"));
    EXPECT_EQ(errors, 2);
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_EQ(log.Events()[0].eventType, CI::EventType::Error);
    ask();
    // Valid JSON of the wrong shape, an object where an array of rows is needed, ends like
    // unreadable text. The count rises by one for each answer, so requests answered earlier are
    // not called again.
    aggregator->Publish(CM::ScoreTablePlatformEvent(CI::EventType::Success, R"({"name":"x"})"));
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(resolved, 0);
}

TEST_F(SocialsWrapperTest, ATableWhoseNumbersAreNoInt32AnswersTheErrorCallbacks) {
    // 4294967596 is 2^32 + 300: a reader that casts would report a score of 300.
    for (const char* score : {"4294967596", "-2147483649", "2.5e9", "1e300", "300.5", "\"300\"", "null"}) {
        // Each text goes through a fresh request. The cases are numbers beyond either end of int32
        // (-2147483649 is one below the lowest), a fraction, a number given as text, and null.
        int resolved = 0;
        int errors = 0;
        socials.GetScoreTable(
            "best", 1, false, 0, [&](const std::shared_ptr<IF::IScoreTable>&) { ++resolved; }, [&] { ++errors; });
        log.Clear();
        // Only the score is bad and the rest of the row is fine, yet the whole table is refused,
        // with one error logged.
        aggregator->Publish(CM::ScoreTablePlatformEvent(
            CI::EventType::Success, std::string(R"([{"name":"Ann","position":1,"score":)") + score + "}]"));
        EXPECT_EQ(resolved, 0) << score;
        EXPECT_EQ(errors, 1) << score;
        ASSERT_EQ(log.Count(), 1u) << score;
        EXPECT_EQ(log.Events()[0].eventType, CI::EventType::Error) << score;
    }
    // The edges of the range still read.
    std::vector<std::shared_ptr<IF::IScoreTable>> tables;
    socials.GetScoreTable(
        "best", 1, false, 0, [&](const std::shared_ptr<IF::IScoreTable>& t) { tables.push_back(t); }, [] {});
    aggregator->Publish(CM::ScoreTablePlatformEvent(CI::EventType::Success,
                                                    R"([{"position":-2147483648,"score":2147483647},{"name":"Bo"}])"));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->At(0), IF::PlayerScore("", -2147483648, 2147483647, ""));
    // A missing field reads as 0 or an empty text, unlike the score given as null above, which
    // refuses the table.
    EXPECT_EQ(tables[0]->At(1), IF::PlayerScore("Bo", 0, 0, ""));
}

TEST_F(SocialsWrapperTest, UnsubscribesWhenDestroyed) {
    {
        RecordingSocials second(aggregator, prefs);
        // The fixture's own module accounts for the other subscriber.
        EXPECT_EQ(aggregator->SubscriberCount<CM::ScorePlatformEvent>(), 2u);
    }
    // The destructor must remove both subscriptions, or a later event would call into a destroyed
    // module. The fixture's own must stay.
    EXPECT_EQ(aggregator->SubscriberCount<CM::ScorePlatformEvent>(), 1u);
    EXPECT_EQ(aggregator->SubscriberCount<CM::ScoreTablePlatformEvent>(), 1u);
}

TEST(GameReadyWrapper, LogsAndCallsTheProviderOutsideTheEditor) {
    auto aggregator = std::make_shared<CM::EventAggregator>();
    grell::test::LogRecorder log(aggregator);
    RecordingGameReady ready(aggregator);
    ready.GameIsReady();
    EXPECT_EQ(ready.externCalls, 1);
    {
        grell::test::EditorScope editor;
        ready.GameIsReady();
    }
    // Still 1 after the call in the editor, although both calls were logged.
    EXPECT_EQ(ready.externCalls, 1);
    EXPECT_EQ(log.Lines(), (Lines{"RecordingGameReady|Message|GameIsReady called.",
                                  "RecordingGameReady|Message|GameIsReady called."}));
}

TEST(ScoreTable, IndexesItsRows) {
    const CO::ScoreTable table({IF::PlayerScore("A", 1, 10, ""), IF::PlayerScore("B", 2, 5, "")});
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table[1].name, "B");
    // The first index past the end and a negative one both throw, so a signed index is checked at
    // both ends.
    EXPECT_THROW(table[2], engine::ArgumentOutOfRangeException);
    EXPECT_THROW(table[-1], engine::ArgumentOutOfRangeException);
    EXPECT_EQ(CO::ScoreTable({}).Count(), 0);
}
