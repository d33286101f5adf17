/*
 * Tests the Sdk from key check to closed ad: initialisation, loading, event delivery, showing,
 * rewards, and the static access through Lumen. Most cases follow one path: initialise, load,
 * advance the clock by the latency, show, then compare the trace line by line. State such as
 * readiness changes inside the call, while events wait for the next Update, and many checks rest
 * on that difference. Advance(0.0) therefore means "deliver what is waiting" without letting time
 * pass. The fixture leaves the clock at 0.5 s after Initialized, and loads take 1.0 s unless a
 * test says otherwise.
 */
#include "LumenFixture.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace lumen::testing {
namespace {

using Trace = std::vector<std::string>;

// ---- the SDK key and initialisation

struct KeyCase {
    // One key and the verdict expected for it. The verdict drives every check in the test:
    // validity, initialisation, the event and the logged refusal.
    const char* name;
    std::string key;
    bool valid;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class SdkKeyTest : public LumenFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdkKeyTest, OnlyValidKeysInitialise) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(Sdk::IsValidSdkKey(c.key), c.valid);

    engine::LogCapture log;
    // A bad key is not refused here but in InitializeSdk, which logs the refusal.
    sdk().SetSdkKey(c.key);
    sdk().InitializeSdk();
    // Far longer than the 0.5 s that initialisation takes, so a missing event means refusal and
    // not delay.
    Advance(10.0);
    EXPECT_EQ(sdk().IsInitialized(), c.valid);
    EXPECT_EQ(TakeTrace(), c.valid ? Trace{"sdk.initialized"} : Trace{});
    EXPECT_EQ(Mentions(log, engine::LogLevel::Error, "InitializeSdk refused"), !c.valid);
}

// Apart from Empty, OneShort and OneLong, the bad keys are 86 bytes long, so that only their
// characters can be at fault: Padding is 84 + 2, Space is 40 + 1 + 45. AllKinds adds up to 86 as
// well, 20 + 20 + 23 + 23, and shows that capitals, digits, underscore and hyphen are accepted.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdkKeyTest,
    ::testing::Values(
        KeyCase{"Letters", std::string(86, 'a'), true},
        KeyCase{"AllKinds", std::string(20, 'Z') + std::string(20, '9') + std::string(23, '_') + std::string(23, '-'),
                true},
        KeyCase{"Empty", "", false}, KeyCase{"OneShort", std::string(85, 'a'), false},
        KeyCase{"OneLong", std::string(87, 'a'), false}, KeyCase{"Plus", std::string(85, 'a') + "+", false},
        KeyCase{"Slash", "/" + std::string(85, 'a'), false}, KeyCase{"Padding", std::string(84, 'a') + "==", false},
        KeyCase{"Space", std::string(40, 'a') + " " + std::string(45, 'a'), false},
        // 85 characters but 86 bytes: the key is counted in characters of the set.
        KeyCase{"NonAscii", std::string(84, 'a') + "\xC3\xA9", false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LumenFixture, RefusalSaysWhatIsWrongWithTheKey) {
    engine::LogCapture log;
    // 10 + 1 + 75 makes 86, so the length is right and the message must point at the character.
    // Positions count from one: the "!" after ten letters is character 11.
    sdk().SetSdkKey(std::string(10, 'a') + "!" + std::string(75, 'a'));
    sdk().InitializeSdk();
    sdk().SetSdkKey(std::string(12, 'a'));
    sdk().InitializeSdk();
    EXPECT_TRUE(Mentions(log, engine::LogLevel::Error, "character 11 is not one of them"));
    EXPECT_TRUE(Mentions(log, engine::LogLevel::Error, "this one has 12 characters"));
}

TEST_F(LumenFixture, InitialisedEventWaitsForTheLatencyAndComesOnce) {
    settings.initializationSeconds = 2.0;
    sdk().SetSdkKey(kValidKey);
    sdk().InitializeSdk();
    EXPECT_THAT(TakeTrace(), IsEmpty()) << "never from inside InitializeSdk";
    // The clock goes 1.0, 1.9, 2.0. The repeated request at 1.0 must not restart the wait, or the
    // event would come at 3.0 instead of 2.0.
    Advance(1.0);
    sdk().InitializeSdk();  // a second request while initialising adds nothing
    Advance(0.9);
    EXPECT_FALSE(sdk().IsInitialized());
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Advance(0.1);
    EXPECT_TRUE(sdk().IsInitialized());
    // Time enough for a second event to turn up, had the repeated request queued one.
    Advance(5.0);
    EXPECT_THAT(TakeTrace(), ElementsAre("sdk.initialized"));
}

TEST_F(LumenFixture, InitialisingAgainLetsALateHandlerHearOfIt) {
    Initialized();
    int heard = 0;
    engine::Connection handler1 = sdk().OnSdkInitializedEvent.Connect([&](const SdkConfiguration&) { ++heard; });
    // The Sdk is already initialised, so this only queues the event again. The handler hears it
    // from the next pump, not from inside the call.
    sdk().InitializeSdk();
    EXPECT_EQ(heard, 0);
    Advance(0.0);
    EXPECT_EQ(heard, 1);
}

// ---- loading

TEST_F(LumenFixture, FillRateZeroFailsWithTheConfiguredCodeAndOneAlwaysFills) {
    // Both units start as copies of the default, so they keep the fixture's latency of 1.0 s and
    // differ only in what is set here.
    settings.adUnits["empty"] = settings.defaultAdUnit;
    settings.adUnits["empty"].fillRate = 0.0;
    settings.adUnits["empty"].loadErrorCode = ErrorCode::NetworkTimeout;
    settings.adUnits["full"] = settings.defaultAdUnit;
    settings.adUnits["full"].fillRate = 1.0;
    Initialized();
    // Repeated so that rates of 0 and 1 are shown to be certain and not just likely. Both loads
    // fall due in the same pump and are reported in the order they were requested.
    for (int round = 0; round < 25; ++round) {
        sdk().LoadInterstitial("empty");
        sdk().LoadRewardedAd("full");
        Advance(1.0);
        ASSERT_THAT(TakeTrace(), ElementsAre("interstitial.loadFailed empty NetworkTimeout", "rewarded.loaded full"));
        EXPECT_FALSE(sdk().IsInterstitialReady("empty"));
        EXPECT_TRUE(sdk().IsRewardedAdReady("full"));
        sdk().ShowRewardedAd("full");  // use it up so the unit loads again next round
        // Closes the ad by hand instead of waiting for the presenter's time to run out, so the
        // next round can show again.
        presenter().CloseFullscreen();
        Advance(0.0);
        // The events of showing and closing are not the subject here and would spoil the exact
        // match in the next round.
        trace.clear();
    }
}

TEST_F(LumenFixture, LoadLatencyIsHonouredByThePump) {
    settings.defaultAdUnit.loadLatencySeconds = 2.0;
    Initialized();
    // Requested at 0.5 s on the fixture's clock and so due at 2.5 s; the second unit, requested at
    // 1.5 s, is due at 3.5 s. The pumps below stand at 2.25, 2.5 and 3.5 s.
    sdk().LoadInterstitial("a");
    Advance(1.0);
    sdk().LoadInterstitial("b");  // one second later: due at 3 s on the clock
    Advance(0.75);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_FALSE(sdk().IsInterstitialReady("a"));
    Advance(0.25);
    EXPECT_THAT(TakeTrace(), ElementsAre("interstitial.loaded a"));
    EXPECT_TRUE(sdk().IsInterstitialReady("a"));
    EXPECT_FALSE(sdk().IsInterstitialReady("b"));
    Advance(1.0);
    EXPECT_THAT(TakeTrace(), ElementsAre("interstitial.loaded b"));
}

TEST_F(LumenFixture, AClockThatGoesBackStandsStill) {
    Initialized();
    Advance(5.0);
    sdk().LoadInterstitial("a");  // due one second after 5.5 s
    // The clock stays at 5.5 s. If it followed the step back to 1.0, the jump to 6.4 would count
    // as 5.4 s and complete the load; as it is, only 0.9 s have passed by then.
    sdk().Update(1.0, 0.0);
    sdk().Update(6.4, 0.0);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    sdk().Update(6.5, 0.0);
    EXPECT_THAT(TakeTrace(), ElementsAre("interstitial.loaded a"));
}

TEST_F(LumenFixture, LoadingAUnitThatIsLoadingOrReadyIsIgnored) {
    Initialized();
    sdk().LoadInterstitial("a");
    // This request comes while the unit is loading, the next one when it is ready. Both are
    // dropped without an event, and the ready ad is kept.
    sdk().LoadInterstitial("a");
    Advance(1.0);
    sdk().LoadInterstitial("a");
    Advance(5.0);
    EXPECT_THAT(TakeTrace(), ElementsAre("interstitial.loaded a"));
    EXPECT_TRUE(sdk().IsInterstitialReady("a"));
}

TEST_F(LumenFixture, LoadBeforeInitialisationFails) {
    sdk().LoadInterstitial("a");
    sdk().LoadRewardedAd("r");
    // The failure needs a pump but no latency: a load before initialisation is due at once.
    Advance(0.0);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("interstitial.loadFailed a SdkNotInitialized", "rewarded.loadFailed r SdkNotInitialized"));
}

TEST_F(LumenFixture, InterstitialAndRewardedUnitsOfTheSameNameAreSeparate) {
    Initialized();
    // The same name is used for both kinds, so a shared store would make the rewarded check below
    // true.
    sdk().LoadInterstitial("same");
    Advance(1.0);
    EXPECT_TRUE(sdk().IsInterstitialReady("same"));
    EXPECT_FALSE(sdk().IsRewardedAdReady("same"));
}

TEST_F(LumenFixture, TheSameSeedGivesTheSameFillsAndAnotherSeedOthers) {
    settings.defaultAdUnit.fillRate = 0.5;
    auto run = [this](std::uint64_t seed) {
        // Each run gets a fresh Sdk, so its random sequence starts anew from the seed. Initialized
        // then clears the trace, which leaves only the lines of this run.
        Build(seed);
        Initialized();
        // Separate names are needed because a unit that is loading ignores further loads.
        for (int i = 0; i < 64; ++i) sdk().LoadInterstitial("unit" + std::to_string(i));
        Advance(1.0);
        return TakeTrace();
    };
    const Trace first = run(42);
    // Each load gives one line, whether it filled or failed, so 64 loads give 64 lines.
    ASSERT_EQ(first.size(), 64u);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
    const auto fills = std::count_if(first.begin(), first.end(),
                                     [](const std::string& line) { return line.starts_with("interstitial.loaded"); });
    // At a rate of 0.5 about 32 of 64 loads fill, with a standard deviation of 4. Limits 22 away
    // leave ample room, and as the seed is fixed the result does not vary between runs.
    EXPECT_GT(fills, 10);
    EXPECT_LT(fills, 54);
}

// ---- delivery

TEST_F(LumenFixture, EventsAreNeverDeliveredFromInsideACall) {
    // With no latency everything is due at once, which gives a wrongly immediate delivery the best
    // chance to happen inside the call.
    settings.defaultAdUnit.loadLatencySeconds = 0.0;
    settings.initializationSeconds = 0.0;
    bool insideCall = false;
    int delivered = 0;
    // Runs in every handler below. It fails when a handler is entered while the flag is up, and it
    // counts the deliveries.
    auto check = [&] {
        EXPECT_FALSE(insideCall);
        ++delivered;
    };
    engine::Connection handler2 = sdk().OnSdkInitializedEvent.Connect([&](const SdkConfiguration&) { check(); });
    engine::Connection handler3 =
        sdk().Interstitial.OnAdLoadedEvent.Connect([&](const std::string&, const AdInfo&) { check(); });
    engine::Connection handler4 = sdk().Interstitial.OnAdDisplayFailedEvent.Connect(
        [&](const std::string&, const ErrorInfo&, const AdInfo&) { check(); });
    engine::Connection handler5 =
        sdk().Interstitial.OnAdRevenuePaidEvent.Connect([&](const std::string&, const AdInfo&) { check(); });
    engine::Connection handler6 =
        sdk().Interstitial.OnAdHiddenEvent.Connect([&](const std::string&, const AdInfo&) { check(); });

    auto call = [&](auto&& f) {
        // The flag is up only while the Sdk or the presenter is being called, not during Advance,
        // where delivery is allowed.
        insideCall = true;
        f();
        insideCall = false;
    };
    call([&] {
        sdk().SetSdkKey(kValidKey);
        sdk().InitializeSdk();
    });
    Advance(0.0);
    call([&] { sdk().LoadInterstitial("a"); });
    Advance(0.0);
    call([&] {
        sdk().ShowInterstitial("a");
        // The ad was used up by the first show and is still on screen, so this one can only fail
        // to display.
        sdk().ShowInterstitial("a");
    });
    // No pump lies between showing and closing, so payment, display failure and hiding all wait
    // for the Advance below.
    call([&] { presenter().CloseFullscreen(); });
    Advance(0.0);
    // One each of initialised, loaded, revenue paid, display failed and hidden.
    EXPECT_EQ(delivered, 5) << ::testing::PrintToString(trace);
}

TEST_F(LumenFixture, WhatAHandlerCausesWaitsForTheNextPump) {
    settings.defaultAdUnit.fillRate = 0.0;
    settings.defaultAdUnit.loadLatencySeconds = 0.0;
    Initialized();
    // Reloading at once on every failure would loop forever inside one pump.
    engine::Connection handler7 = sdk().Interstitial.OnAdLoadFailedEvent.Connect(
        [&](const std::string& unit, const ErrorInfo&) { sdk().LoadInterstitial(unit); });
    sdk().LoadInterstitial("a");
    Advance(0.0);
    EXPECT_EQ(TakeTrace().size(), 1u);
    // The reload asked for by the handler is due at once but was held back from the first pump. It
    // fails here and queues yet another, so each pump gives one line.
    Advance(0.0);
    EXPECT_EQ(TakeTrace().size(), 1u);
}

TEST_F(LumenFixture, AHandlerMayDisconnectItselfAndOthersDuringDelivery) {
    Initialized();
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference and disconnect through them.
    engine::Connection first, second, third, last;
    auto& loaded = sdk().Interstitial.OnAdLoadedEvent;
    first = loaded.Connect([&](const std::string&, const AdInfo&) {
        calls.push_back("first");
        EXPECT_TRUE(first.Connected());
        first.Disconnect();
        second.Disconnect();
        third = loaded.Connect([&](const std::string&, const AdInfo&) { calls.push_back("third"); });
    });
    second = loaded.Connect([&](const std::string&, const AdInfo&) { calls.push_back("second"); });
    last = loaded.Connect([&](const std::string&, const AdInfo&) { calls.push_back("last"); });
    // Includes the recorder connected by the fixture, so the count is four here. Two handlers
    // leave and one joins during delivery, which makes three, or before - 1.
    const std::size_t before = loaded.HandlerCount();

    // Two loads give two events in one pump. The event for "a" calls first, skips second and calls
    // last; the event for "b" calls last and the newly added third.
    sdk().LoadInterstitial("a");
    sdk().LoadInterstitial("b");
    Advance(1.0);
    // The removed one is skipped at once; the one added joins from the next event on.
    EXPECT_THAT(calls, ElementsAre("first", "last", "last", "third"));
    EXPECT_EQ(loaded.HandlerCount(), before - 1);
    EXPECT_FALSE(first.Connected());
    EXPECT_TRUE(third.Connected());
}

// ---- showing

TEST_F(LumenFixture, ShowingWhatIsNotReadyFailsToDisplay) {
    Initialized();
    sdk().ShowInterstitial("never-loaded");
    sdk().ShowRewardedAd("never-loaded");
    // Loading takes 1.0 s, so the show on the next line finds the unit known but not ready. No
    // loaded line follows, as the pump lets no time pass.
    sdk().LoadInterstitial("loading");
    sdk().ShowInterstitial("loading");
    Advance(0.0);
    EXPECT_THAT(TakeTrace(), ElementsAre("interstitial.displayFailed never-loaded FullscreenAdNotReady",
                                         "rewarded.displayFailed never-loaded FullscreenAdNotReady",
                                         "interstitial.displayFailed loading FullscreenAdNotReady"));
    EXPECT_FALSE(sdk().IsFullscreenAdShowing());
    EXPECT_FALSE(presenter().Fullscreen().has_value());
}

TEST_F(LumenFixture, ShowingBeforeInitialisationFailsToDisplay) {
    sdk().ShowInterstitial("a");
    Advance(0.0);
    // The code is the same as for a unit that is not ready, whereas a load at this point reports
    // SdkNotInitialized.
    EXPECT_THAT(TakeTrace(), ElementsAre("interstitial.displayFailed a FullscreenAdNotReady"));
}

TEST_F(LumenFixture, InterstitialIsHiddenWhenThePresenterClosesIt) {
    Initialized();
    std::vector<bool> focus;
    // The presenter takes the focus when the ad covers the screen and gives it back on closing, so
    // the list should read false, then true.
    presenter().SetFocusHandler([&](bool hasFocus) { focus.push_back(hasFocus); });
    sdk().LoadInterstitial("a");
    Advance(1.0);
    TakeTrace();

    // State changes inside this call: the ad is used up, the presenter holds it and focus is gone,
    // all before any event is delivered.
    sdk().ShowInterstitial("a", "level_start");
    EXPECT_TRUE(sdk().IsFullscreenAdShowing());
    EXPECT_FALSE(sdk().IsInterstitialReady("a"));
    ASSERT_TRUE(presenter().Fullscreen().has_value());
    EXPECT_EQ(presenter().Fullscreen()->Placement, "level_start");
    EXPECT_THAT(focus, ElementsAre(false));
    Advance(0.5);
    EXPECT_THAT(TakeTrace(), ElementsAre("interstitial.revenuePaid a"));
    EXPECT_TRUE(sdk().IsFullscreenAdShowing());
    Advance(0.5);  // one real second: the headless presenter closes it
    EXPECT_THAT(TakeTrace(), ElementsAre("interstitial.hidden a"));
    EXPECT_FALSE(sdk().IsFullscreenAdShowing());
    EXPECT_THAT(focus, ElementsAre(false, true));
}

TEST_F(LumenFixture, AUnitMayLoadAgainWhileItsAdIsOnScreen) {
    Initialized();
    sdk().LoadInterstitial("a");
    Advance(1.0);
    TakeTrace();
    sdk().ShowInterstitial("a");
    // Allowed because showing has already used up the old ad. Requested at 1.5 s, it is due at 2.5
    // s, when the shown ad also closes, and the loaded event comes before the hidden one.
    sdk().LoadInterstitial("a");
    Advance(0.5);
    Advance(0.5);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("interstitial.revenuePaid a", "interstitial.loaded a", "interstitial.hidden a"));
}

TEST_F(LumenFixture, OnlyOneFullscreenAdAtATimeAndTheRefusedOneStaysReady) {
    Initialized();
    sdk().LoadInterstitial("a");
    sdk().LoadRewardedAd("r");
    Advance(1.0);
    TakeTrace();
    sdk().ShowInterstitial("a");
    // Refused because the screen is taken, not because of the ad itself, so the ad is kept and
    // could be shown later.
    sdk().ShowRewardedAd("r");
    Advance(0.0);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("interstitial.revenuePaid a", "rewarded.displayFailed r FullscreenAdAlreadyShowing"));
    EXPECT_TRUE(sdk().IsRewardedAdReady("r"));
    EXPECT_EQ(presenter().Fullscreen()->AdUnitIdentifier, "a");
}

TEST_F(LumenFixture, ADisplayFailureUsesTheAdUp) {
    // A rate of 1.0 makes each attempt to show a ready ad fail.
    settings.defaultAdUnit.displayFailureRate = 1.0;
    Initialized();
    sdk().LoadInterstitial("a");
    Advance(1.0);
    TakeTrace();
    sdk().ShowInterstitial("a");
    Advance(0.0);
    EXPECT_THAT(TakeTrace(), ElementsAre("interstitial.displayFailed a AdDisplayFailed"));
    // Unlike a refusal while another ad is showing, this failure consumes the ad, so the unit has
    // to load again.
    EXPECT_FALSE(sdk().IsInterstitialReady("a"));
    EXPECT_FALSE(sdk().IsFullscreenAdShowing());
}

// How long the ad is watched, and whether that earns the reward. The minimum is set to 0.5 s in
// the test, so the case at exactly 0.5 fixes the limit as inclusive.
struct RewardCase {
    const char* name;
    double closeAfterSeconds;
    bool rewarded;
    friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
};

class RewardTest : public LumenFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, RewardOnlyAfterTheMinimumViewTime) {
    settings.defaultAdUnit.rewardMinimumViewSeconds = 0.5;
    settings.defaultAdUnit.rewardLabel = "gems";
    settings.defaultAdUnit.rewardAmount = 3;
    // Longer than the 3.0 s of the longest case, so the presenter does not close the ad before the
    // test does.
    fullscreenSeconds = 10.0;
    Initialized();
    sdk().LoadRewardedAd("r");
    Advance(1.0);
    TakeTrace();
    sdk().ShowRewardedAd("r");
    Advance(GetParam().closeAfterSeconds);
    presenter().CloseFullscreen();
    Advance(0.0);
    // The order counts: a reward comes after payment and before hidden, so a handler for hidden
    // can already know whether it was earned.
    Trace expected{"rewarded.displayed r", "rewarded.revenuePaid r"};
    if (GetParam().rewarded) expected.push_back("rewarded.reward r gems 3");
    expected.push_back("rewarded.hidden r");
    EXPECT_EQ(TakeTrace(), expected);
}

INSTANTIATE_TEST_SUITE_P(Rewards, RewardTest,
                         ::testing::Values(RewardCase{"ClosedAtOnce", 0.0, false},
                                           RewardCase{"ClosedEarly", 0.25, false},
                                           RewardCase{"ClosedAtTheMinimum", 0.5, true},
                                           RewardCase{"WatchedLonger", 3.0, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LumenFixture, ClicksOnTheRewardedAdAreReported) {
    Initialized();
    sdk().LoadRewardedAd("r");
    sdk().LoadInterstitial("i");
    Advance(1.0);
    sdk().ShowRewardedAd("r");
    presenter().Click("r");
    // Only a click on the unit on screen is reported; this one must leave no line.
    presenter().Click("somewhere-else");
    Advance(0.0);
    EXPECT_THAT(TakeTrace(), ElementsAre("rewarded.loaded r", "interstitial.loaded i", "rewarded.displayed r",
                                         "rewarded.revenuePaid r", "rewarded.clicked r"));
}

TEST_F(LumenFixture, APresenterThatClosesAtOnceStillGivesDisplayedBeforeHidden) {
    // Reports the close from inside PresentFullscreen, while ShowRewardedAd is still running. An
    // Sdk that queued "displayed" only after the presenter returned would deliver "hidden" first.
    class ClosingPresenter final : public IAdPresenter {
    public:
        void Attach(IAdPresenterListener& listener) override { listener_ = &listener; }
        void PresentFullscreen(const AdInfo&) override { listener_->OnFullscreenClosed(); }
        void ShowAdView(const AdInfo&, AdViewPosition, Rgba) override {}
        void HideAdView(const std::string&) override {}
        void Update(double) override {}

    private:
        IAdPresenterListener* listener_ = nullptr;
    };
    // This local object hides the sdk() accessor of the fixture, whose own Sdk is never built
    // here. Time is therefore passed to Update directly.
    Sdk sdk(settings, 1, std::make_unique<ClosingPresenter>());
    std::vector<std::string> order;
    engine::Connection handler1 = sdk.Rewarded.OnAdDisplayedEvent.Connect(
        [&](const std::string&, const AdInfo&) { order.push_back("displayed"); });
    engine::Connection handler2 =
        sdk.Rewarded.OnAdHiddenEvent.Connect([&](const std::string&, const AdInfo&) { order.push_back("hidden"); });
    sdk.SetSdkKey(kValidKey);
    sdk.InitializeSdk();
    sdk.Update(1.0, 1.0);
    sdk.LoadRewardedAd("r");
    // The load was requested at 1.0 s and takes 1.0 s, so it completes exactly here.
    sdk.Update(2.0, 1.0);
    sdk.ShowRewardedAd("r");
    // Already closed within the call, though neither event has been delivered yet.
    EXPECT_FALSE(sdk.IsFullscreenAdShowing());
    sdk.Update(2.0, 0.0);
    EXPECT_THAT(order, ElementsAre("displayed", "hidden"));
}

// ---- the static facade and the presenter's arguments

TEST(LumenFacade, GetNeedsAnInstalledSdk) {
    // The installed Sdk is global to the process, so the test first clears whatever may be there,
    // and clears its own at the end.
    Lumen::Uninstall();
    EXPECT_FALSE(Lumen::IsInstalled());
    EXPECT_THROW(Lumen::Get(), engine::InvalidOperationException);
    auto sdk = std::make_unique<Sdk>(SimulationSettings{});
    // Kept because the move empties the unique_ptr; it lets the test check that Get returns the
    // very same object.
    Sdk* installed = sdk.get();
    Lumen::Install(std::move(sdk));
    EXPECT_EQ(&Lumen::Get(), installed);
    Lumen::Uninstall();
    EXPECT_FALSE(Lumen::IsInstalled());
}

TEST(HeadlessPresenterArguments, DurationMustBeFiniteAndNotNegative) {
    EXPECT_THROW(HeadlessPresenter{-0.1}, engine::ArgumentOutOfRangeException);
    // NaN compares false with everything, so a plain check for a value below zero would let it
    // through.
    EXPECT_THROW(HeadlessPresenter{std::numeric_limits<double>::quiet_NaN()}, engine::ArgumentOutOfRangeException);
    EXPECT_THROW(HeadlessPresenter{std::numeric_limits<double>::infinity()}, engine::ArgumentOutOfRangeException);
    EXPECT_NO_THROW(HeadlessPresenter{0.0});
}

}  // namespace
}  // namespace lumen::testing
