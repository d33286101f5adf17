// The simulated platform modules and the silent logger, pause relay and
// addressables.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Modules/Common/AnalyticsFacade.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Modules/Decoy/DecoyEventsReporter.h"
#include "Runtime/Modules/Decoy/DecoyFlags.h"
#include "Runtime/Modules/Decoy/DecoyGameReady.h"
#include "Runtime/Modules/Decoy/DecoyGameplayReporter.h"
#include "Runtime/Modules/Decoy/DecoyLogger.h"
#include "Runtime/Modules/Decoy/DecoyPauseEvents.h"
#include "Runtime/Modules/Decoy/DecoyPlatform.h"
#include "Runtime/Modules/Decoy/DecoyPlayer.h"
#include "Runtime/Modules/Decoy/DecoyRemoteAddressables.h"
#include "tests/Runtime/Support/EventRecorder.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace CO = dorvane::VantorGames::CommonModules;
namespace DM = dorvane::VantorGames::DecoyModules;
namespace IF = dorvane::VantorGames::Interfaces;
using Lines = std::vector<std::string>;

namespace {
class DecoyTest : public ::testing::Test {
protected:
    std::shared_ptr<CM::EventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    grell::test::LogRecorder log{aggregator};
};
}  // namespace

TEST_F(DecoyTest, PlatformOffersNothingAndIsUnknown) {
    // Const on purpose: the availability queries and Current() must be callable without changing
    // the object.
    const DM::DecoyPlatform decoy;
    const IF::IPlatform& platform = decoy;
    EXPECT_FALSE(platform.IsAdsAvailable());
    EXPECT_FALSE(platform.IsBannerAvailable());
    EXPECT_FALSE(platform.IsInterstitialAvailable());
    EXPECT_FALSE(platform.IsRewardedAvailable());
    EXPECT_FALSE(platform.IsCombineAdsAvailable());
    EXPECT_FALSE(platform.IsShareGameAvailable());
    EXPECT_FALSE(platform.IsSuggestGamesAvailable());
    EXPECT_EQ(platform.Current(), IF::PlatformType::Unknown);
    // The language module builds its key from this name.
    EXPECT_EQ(engine::EnumName(platform.Current()) + "-language-current", "Unknown-language-current");
}

TEST_F(DecoyTest, PlayerIsNeverAuthorized) {
    DM::DecoyPlayer decoy(aggregator);
    IF::IPlayer& player = decoy;
    EXPECT_EQ(player.Name(), "Decoy Player");
    EXPECT_EQ(player.Username(), "username");
    EXPECT_EQ(player.PlatformId(), "decoy-id");
    EXPECT_FALSE(player.IsAuthorized());
    Lines calls;
    // Only the error callback may run; a success entry in calls would mean the player had been
    // authorized.
    player.InvokeAuthorization([&] { calls.push_back("success"); }, [&] { calls.push_back("error"); });
    player.InvokeAuthorization(nullptr, nullptr);
    EXPECT_EQ(calls, (Lines{"error"}));
    EXPECT_FALSE(player.IsAuthorized());
    EXPECT_EQ(player.Name(), "Decoy Player");
    // The request with two null callbacks is logged as well, so two requests give two lines.
    EXPECT_EQ(log.Lines(), (Lines(2, "DecoyPlayer|Message|InvokeAuthorization is called.")));
}

TEST_F(DecoyTest, PlayerTokenIsDecoyAHyphenAndAFiveLetterWord) {
    // The player is a temporary that dies at the end of this statement, so the token is kept as a
    // string of its own.
    const std::string token = DM::DecoyPlayer(aggregator).PlatformToken();
    // Six characters of prefix and five letters make 11. The assertion ends the test on a wrong
    // length, since substr(6) below throws for a token shorter than six characters.
    ASSERT_EQ(token.size(), 11u);
    EXPECT_EQ(token.substr(0, 6), "decoy-");
    // islower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (char c : token.substr(6)) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c))) << token;
}

TEST_F(DecoyTest, FlagsAnswerTheirDefaults) {
    const DM::DecoyFlags flags;
    // The default comes back unchanged whatever the key, and HasKey stays false, so callers run on
    // their own defaults.
    EXPECT_EQ(flags.GetInt("anything", 7), 7);
    EXPECT_TRUE(flags.GetBool("x", true));
    // 0.25 is exact in binary, so comparing floats for equality holds here.
    EXPECT_EQ(flags.GetFloat("x", 0.25f), 0.25f);
    EXPECT_EQ(flags.GetString("x", "d"), "d");
    EXPECT_FALSE(flags.HasKey("anything"));
}

TEST_F(DecoyTest, AnalyticsLogEveryCall) {
    auto ready = std::make_shared<DM::DecoyGameReady>(aggregator);
    auto reporter = std::make_shared<DM::DecoyEventsReporter>(aggregator);
    auto gameplay = std::make_shared<DM::DecoyGameplayReporter>(aggregator);
    // The facade only forwards: the log lines below carry the names of the three modules passed
    // in, not its own.
    CO::AnalyticsFacade analytics(ready, reporter, gameplay);
    IF::IAnalytics& facade = analytics;
    facade.GameIsReady();
    // The second call is logged like the first, so repeated ready signals are not merged.
    facade.GameIsReady();
    facade.Report("level");
    facade.Report("level", IF::EventStatus::Start);
    facade.Report("level", IF::EventStatus::Complete);
    facade.Report("level", IF::EventStatus::Fail);
    // The log line mentions a dictionary but not its content, so score and 3 do not appear in it.
    facade.Report("level", nlohmann::json{{"score", 3}});
    facade.GameplayStart();
    facade.GameplayStop();
    EXPECT_EQ(log.Lines(),
              (Lines{"DecoyGameReady|Message|GameIsReady called.", "DecoyGameReady|Message|GameIsReady called.",
                     "DecoyEventsReporter|Message|Report level called.",
                     "DecoyEventsReporter|Message|Report level with status Start called.",
                     "DecoyEventsReporter|Message|Report level with status Complete called.",
                     "DecoyEventsReporter|Message|Report level with status Fail called.",
                     "DecoyEventsReporter|Message|Report level with dictionary called.",
                     "DecoyGameplayReporter|Message|GameplayStart called.",
                     "DecoyGameplayReporter|Message|GameplayStop called."}));
}

TEST_F(DecoyTest, LoggerDoesNothingAndListensToNothing) {
    DM::DecoyLogger decoy(aggregator);
    CI::ILogger& logger = decoy;
    const std::size_t before = aggregator->SubscriberCount<CM::LoggerSharedEvent>();
    // Each level is tried with both kinds of source, a name and an object pointer.
    logger.Message("src", "m");
    logger.Message(&decoy, "m");
    logger.Warning("src", "w");
    logger.Warning(&decoy, "w");
    logger.Error("src", "e");
    logger.Error(&decoy, "e");
    EXPECT_EQ(aggregator->SubscriberCount<CM::LoggerSharedEvent>(), before);  // only the test's recorder
    EXPECT_EQ(log.Count(), 0u);
    // The aggregator is optional for this logger, and a message must work without one too.
    DM::DecoyLogger unused;
    unused.Message("src", "m");
}

TEST_F(DecoyTest, PauseEventsPublishNothing) {
    grell::test::EventRecorder<CM::PauseSharedEvent> pauses(aggregator);
    DM::DecoyPauseEvents decoy(aggregator);
    CI::IPauseEvents& events = decoy;
    // Focus loss, a pause and regained focus follow each other; HostPauseEvents turns such signals
    // into pause requests, while this relay drops them.
    events.FocusChanged(false);
    events.PauseChanged(true);
    events.FocusChanged(true);
    EXPECT_TRUE(pauses.events.empty());
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(DecoyTest, AddressablesAreNotAvailable) {
    DM::DecoyRemoteAddressables decoy(aggregator);
    IF::IRemoteAddressables& addressables = decoy;
    int errors = 0;
    bool succeeded = false;
    // The type argument is written out because the lookup is typed by the caller; int serves as
    // well as another type, as nothing is ever resolved.
    addressables.ResolveAddressable<int>(
        "a/b", [&](const std::shared_ptr<int>&) { succeeded = true; }, [&] { ++errors; });
    addressables.ResolveAddressable<int>("a/b", nullptr, nullptr);
    addressables.ReleaseAddressable("a/b");
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(succeeded);
    // Two lookups and one release give three equal error lines, while errors stays 1 because only
    // the first lookup passed an error callback.
    EXPECT_EQ(log.Lines(), (Lines(3, "DecoyRemoteAddressables|Error|Addressables are not available.")));
}
