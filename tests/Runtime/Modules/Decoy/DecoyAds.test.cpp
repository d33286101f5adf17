// The simulated ads module: every request logs once and answers at once.

#include "Runtime/Modules/Decoy/DecoyAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "tests/Runtime/Support/EventRecorder.h"

namespace CM = dorvane::VantorGames::CoreModules;
namespace DM = dorvane::VantorGames::DecoyModules;
namespace IF = dorvane::VantorGames::Interfaces;
using Lines = std::vector<std::string>;

namespace {
// Pins down which callback an ads request fires, how often, and what it logs. A test makes a
// request and at once checks a counter or a list of callback names, which works because the
// callbacks run before the request returns. The log recorder is built on the aggregator given to
// the module, so its lines can be compared afterwards. Calls go through the interface reference,
// except the shorter rewarded forms, which are called on the concrete object.
class DecoyAdsTest : public ::testing::Test {
protected:
    std::shared_ptr<CM::EventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    grell::test::LogRecorder log{aggregator};
    std::shared_ptr<DM::DecoyAds> decoy = std::make_shared<DM::DecoyAds>(aggregator);
    // Refers to the object owned by decoy, so it must stay declared after decoy.
    IF::IAds& ads = *decoy;

    // Shared by the checks before and after a request, so both compare the same set of properties.
    void ExpectAllStateFalse() const {
        EXPECT_FALSE(ads.IsAdblockDetected());
        EXPECT_FALSE(ads.IsPreloaderVisible());
        EXPECT_FALSE(ads.IsBannerReady());
        EXPECT_FALSE(ads.IsBannerVisible());
        EXPECT_FALSE(ads.IsInterstitialReady());
        EXPECT_FALSE(ads.IsInterstitialVisible());
        EXPECT_FALSE(ads.IsCountdownVisible());
        EXPECT_FALSE(ads.IsRewardedReady());
        EXPECT_FALSE(ads.IsRewardedVisible());
    }
};
}  // namespace

TEST_F(DecoyAdsTest, AnInterstitialWithoutCallbackOnlyLogs) {
    ads.InvokeInterstitial(nullptr);
    EXPECT_EQ(log.Lines(), (Lines{"DecoyAds|Message|InvokeInterstitial called."}));
}

TEST_F(DecoyAdsTest, AnInterstitialCallsItsCloseCallbackOnceBeforeReturning) {
    // Both flag values must give the same single close; the streamed flag tells which pass failed.
    for (bool ignoreOnce : {true, false}) {
        int closes = 0;
        ads.InvokeInterstitial(ignoreOnce, [&] { ++closes; });
        EXPECT_EQ(closes, 1) << ignoreOnce;
    }
    int closes = 0;
    ads.InvokeInterstitial([&] { ++closes; });
    EXPECT_EQ(closes, 1);
    // Two loop passes plus the overload without the flag make three requests, hence three equal
    // lines.
    EXPECT_EQ(log.Messages(), (Lines(3, "InvokeInterstitial called.")));
}

TEST_F(DecoyAdsTest, ACountdownCallsOnlyItsCloseCallback) {
    Lines calls;
    ads.InvokeCountdown(
        3, 2, [&] { calls.push_back("close"); }, [&] { calls.push_back("warning"); },
        [&] { calls.push_back("pause"); });
    // A single entry shows that close ran exactly once and that warning and pause were not called.
    EXPECT_EQ(calls, (Lines{"close"}));
    EXPECT_EQ(log.Messages(), (Lines{"InvokeCountdown called."}));
}

TEST_F(DecoyAdsTest, ARewardedRequestByTagIsNeverReady) {
    Lines calls;
    ads.InvokeRewarded(
        "coins", [&] { calls.push_back("notReady"); }, [&] { calls.push_back("close"); });
    // The not-ready answer replaces the close answer: a caller that resumes its game only in close
    // would not be resumed here.
    EXPECT_EQ(calls, (Lines{"notReady"}));
    EXPECT_EQ(log.Messages(), (Lines{"InvokeRewarded switch(coins) called."}));
}

TEST_F(DecoyAdsTest, ARewardedRequestWithActionsIsNeverReady) {
    Lines calls;
    ads.InvokeRewarded([&] { calls.push_back("success"); }, [&] { calls.push_back("notReady"); },
                       [&] { calls.push_back("close"); }, "coins");
    EXPECT_EQ(calls, (Lines{"notReady"}));
    // The log tells the two rewarded forms apart: a request by tag writes switch(coins), one with
    // a success action writes action(coins).
    EXPECT_EQ(log.Messages(), (Lines{"InvokeRewarded action(coins) called."}));
}

TEST_F(DecoyAdsTest, TheShorterRewardedFormsAnswerTheSame) {
    Lines calls;
    decoy->InvokeRewarded("gems", [&] { calls.push_back("notReady"); });
    decoy->InvokeRewarded([&] { calls.push_back("success"); }, [&] { calls.push_back("notReady"); }, "gems");
    decoy->InvokeRewarded("gems", nullptr);  // no callback: logs only
    // Three requests give two answers, because the last one passes no callback, but still three
    // log lines.
    EXPECT_EQ(calls, (Lines{"notReady", "notReady"}));
    EXPECT_EQ(log.Messages(), (Lines{"InvokeRewarded switch(gems) called.", "InvokeRewarded action(gems) called.",
                                     "InvokeRewarded switch(gems) called."}));
}

TEST_F(DecoyAdsTest, BannerRequestsOnlyLog) {
    ads.InvokeBanner();
    ads.RefreshBanner();
    ads.DisableBanner();
    EXPECT_EQ(log.Messages(), (Lines{"InvokeBanner called.", "RefreshBanner called.", "DisableBanner called."}));
}

TEST_F(DecoyAdsTest, LastClosesAreAbsentAndNotLogged) {
    EXPECT_FALSE(ads.GetLastInterstitialClose().has_value());
    EXPECT_FALSE(ads.GetLastRewardedClose().has_value());
    EXPECT_FALSE(ads.GetLastRewardedClose("coins").has_value());
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(DecoyAdsTest, EveryStatePropertyReadsFalseAlsoAfterAnInterstitial) {
    ExpectAllStateFalse();
    // A finished interstitial must leave no ready or visible flag behind.
    ads.InvokeInterstitial(nullptr);
    ExpectAllStateFalse();
}

TEST_F(DecoyAdsTest, RequestsNoOverlayAndNoPause) {
    // Both recorders exist before the first request, so an event published during a request would
    // be caught.
    grell::test::EventRecorder<CM::AdsMasterEvent> adsEvents(aggregator);
    grell::test::EventRecorder<CM::PauseSharedEvent> pauses(aggregator);
    ads.InvokeInterstitial(nullptr);
    ads.InvokeCountdown(1, 1, nullptr, nullptr, nullptr);
    // All callbacks are null in these three requests, so the module must also cope with having
    // nobody to answer.
    ads.InvokeRewarded("x", nullptr, nullptr);
    EXPECT_TRUE(adsEvents.events.empty());
    EXPECT_TRUE(pauses.events.empty());
}
