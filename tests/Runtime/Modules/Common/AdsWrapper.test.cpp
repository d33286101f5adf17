// The provider-backed ads base through a scripted provider, wired to the real aggregator,
// dispatcher, pause control and overlay: the countdown then the interstitial with their pause
// and resume pairs, interruption, refusals and the readiness rule, rewarded ads with and without
// success, banners, the editor's pop-ups and the pre-roll pause.

#include "Runtime/Modules/Common/AdsWrapper.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PauseMasterEvent.h"
#include "Runtime/Modules/Core/Templates/DefaultPauseTemplate.h"
#include "Runtime/Modules/Core/Templates/DefaultRewardsTemplate.h"
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupRewarded.h"
#include "tests/Runtime/OverlayService/OverlayFixture.h"
#include "tests/Runtime/Support/EditorScope.h"
#include "tests/Runtime/Support/EventRecorder.h"

namespace grell::test {
namespace {

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace CO = dorvane::VantorGames::CommonModules;
namespace OS = dorvane::VantorGames::OverlayService;
using CM::AdsPlatformEvent;
using Lines = std::vector<std::string>;

// A provider that plays what it is asked to only when the test says so: it records each call,
// shows an ad from the moment it is asked (loading counts as showing, as on real networks) and
// reports begin, success, close and error on command. Its clock is scripted.
class ScriptedAds final : public CO::AdsWrapper {
public:
    using AdsWrapper::AdsWrapper;

    // Publishes the begin event and leaves interstitialOn alone, because the flag was already
    // raised when the ad was asked for. A test therefore has to request an ad first, or the module
    // hears of a beginning while the provider still says nothing is visible.
    void BeginInterstitial() { Report(AdsPlatformEvent::interstitialBegin); }
    // The flag drops before the event goes out, so a handler that asks about visibility while the
    // close is being delivered already finds no interstitial. Swapping the two steps would make
    // the ad look as if it were still showing during its own close callbacks.
    void CloseInterstitial() {
        interstitialOn = false;
        Report(AdsPlatformEvent::interstitialClose);
    }
    // Same order as a close: hidden first, reported second. The two differ just in the event,
    // which lets a test tell what the module does for an error from what it does for a close.
    void FailInterstitial() {
        interstitialOn = false;
        Report(AdsPlatformEvent::interstitialError);
    }
    void BeginRewarded() { Report(AdsPlatformEvent::rewardedBegin); }
    // Success leaves rewardedOn raised, since the ad goes on showing until a close or an error
    // ends it. This is what allows a test to check the reward and the pause between the two
    // reports.
    void SucceedRewarded() { Report(AdsPlatformEvent::rewardedSuccess); }
    void CloseRewarded() {
        rewardedOn = false;
        Report(AdsPlatformEvent::rewardedClose);
    }
    void FailRewarded() {
        rewardedOn = false;
        Report(AdsPlatformEvent::rewardedError);
    }
    void ShowPreroll(bool visible) { SetPreloaderVisible(visible); }
    void StartPreroll() { InvokePreroll(); }

    Lines calls;
    bool adblock = false;
    bool bannerOn = false;
    bool interstitialOn = false;
    bool rewardedOn = false;
    // The clock starts 438,000 hours (18,250 days) after a default DateTime, so a recorded close
    // cannot be confused with an unset date. It moves when a test assigns it; AdvanceTo and Tick
    // drive engine time and leave it alone.
    DateTime now = DateTime{} + std::chrono::hours(24 * 365 * 50);

protected:
    // The hooks below answer from plain flags, so a test can set the provider's state directly.
    // The Invoke and Disable hooks also record their call, which shows whether a request really
    // reached the provider or was stopped by the base.
    bool IsAdblockDetectedExtern() const override { return adblock; }
    bool IsBannerVisibleExtern() const override { return bannerOn; }
    void InvokeBannerExtern() override {
        calls.push_back("InvokeBanner");
        bannerOn = true;
    }
    void DisableBannerExtern() override {
        calls.push_back("DisableBanner");
        bannerOn = false;
    }
    bool IsInterstitialVisibleExtern() const override { return interstitialOn; }
    void InvokeInterstitialExtern() override {
        calls.push_back("InvokeInterstitial");
        interstitialOn = true;
    }
    bool IsRewardedVisibleExtern() const override { return rewardedOn; }
    void InvokeRewardedExtern() override {
        calls.push_back("InvokeRewarded");
        rewardedOn = true;
    }
    DateTime Now() const override { return now; }

private:
    // Reports travel through the aggregator instead of calling the base directly, so the pause
    // control, the timeline and the ads module hear them by the same route.
    void Report(AdsPlatformEvent event) { eventAggregator->Publish(event); }
};

// The pause control's announcements as "True Countdown", "False", ... (the sources at the time).
class PauseStates final : public CI::ISubscriber<CM::PauseMasterEvent> {
public:
    explicit PauseStates(std::shared_ptr<CI::IEventAggregator> aggregator) : aggregator_(std::move(aggregator)) {
        // The aggregator is handed a plain pointer to this object, so the destructor has to take
        // it back. The shared pointer kept in aggregator_ makes sure there is still an aggregator
        // to unsubscribe from.
        aggregator_->Subscribe<CM::PauseMasterEvent>(this);
    }
    ~PauseStates() override { aggregator_->Unsubscribe<CM::PauseMasterEvent>(this); }
    void OnEvent(CM::PauseMasterEvent event) override {
        std::string line = event.pauseValue ? "True" : "False";
        // Sources are appended in the order the event lists them, each after a space. A pause held
        // by the countdown gives "True Countdown"; a resume with no source left gives the bare
        // "False".
        for (CI::EventSource source : event.pauseSources) line += " " + engine::EnumName(source);
        lines.push_back(line);
    }
    Lines lines;

private:
    std::shared_ptr<CI::IEventAggregator> aggregator_;
};

class AdsWrapperTest : public OverlayFixture {
protected:
    // The order of the composition root: the pause control subscribes before the overlay, the
    // ads module last.
    void Build() {
        pauseControl = std::make_shared<CM::DefaultPauseTemplate>();
        pauseControl->Initialize(aggregator);
        overlay = MakeOverlay();
        rewards = std::make_shared<CM::DefaultRewardsTemplate>();
        rewards->Initialize(aggregator);
        // "coins" is the one tag registered here. Tests use it for rewards by tag, and use "gems"
        // where a tag unknown to the template is wanted.
        rewards->Actions()["coins"] = [this] { ++coins; };
        ads = std::make_unique<ScriptedAds>(aggregator, dispatcher, settings, rewards);
        Tick();
    }
    void TearDown() override {
        // The module goes before the fixture takes down the rest, because its destruction can
        // still give back a pause and needs the aggregator and pause control to be working at that
        // point.
        ads.reset();
        OverlayFixture::TearDown();
    }

    // Looks at the engine's time scale and not at the pause control's own state, so the tests
    // check that the game really stops, beyond the announcement that it should.
    bool Paused() const { return engine::Time::TimeScale() == 0.0f; }
    // Asks the overlay module itself whether it is visible, independently of what the ads module
    // believes. Build must have run, since the overlay is made there.
    template <class T>
    bool Shown() {
        return overlay->Container().Resolve<T>()->Visible();
    }
    // Callback that appends `what` to `called`.
    std::function<void()> Note(std::string what) {
        // The text is moved into the closure, so the callback can outlive the argument it was made
        // from. It also holds the fixture, whose `called` list keeps the order in which callbacks
        // of different requests ran.
        return [this, what = std::move(what)] { called.push_back(what); };
    }

    std::shared_ptr<CM::DefaultPauseTemplate> pauseControl;
    std::shared_ptr<CM::DefaultRewardsTemplate> rewards;
    std::unique_ptr<ScriptedAds> ads;
    // Both recorders subscribe while the fixture is being constructed, before Build makes the
    // modules, so nothing announced during the wiring is missed. They can use the aggregator here
    // because the base fixture is constructed before these members.
    PauseStates pauses{aggregator};
    LogRecorder logs{aggregator};
    Lines called;
    int coins = 0;
};

TEST_F(AdsWrapperTest, ACountdownThenItsInterstitialPauseAndResumeInTurnAndTheGameRunsAtTheEnd) {
    Build();
    // The first number is the running part of the count and the second the paused part: the game
    // runs until 3 s, stands still from 3 s to 5 s, and the ad is asked for at 3 + 2 = 5 s.
    ads->InvokeCountdown(3, 2, Note("close"), Note("afterWarning"), Note("afterPause"));
    EXPECT_TRUE(ads->IsCountdownVisible());
    EXPECT_TRUE(Shown<OS::CountdownInterstitial>());
    // A running countdown blocks rewarded ads too, although the provider has not been asked for
    // anything yet.
    EXPECT_FALSE(ads->IsRewardedReady());

    // A quarter of a second before the boundary at 3 s, to show that neither the pause nor the
    // first callback comes early.
    AdvanceTo(2.75);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(called.empty());
    AdvanceTo(3.0);
    EXPECT_TRUE(Paused()) << "the overlay pauses the game for the last part of the count";
    EXPECT_EQ(called, Lines{"afterWarning"});
    EXPECT_TRUE(ads->calls.empty()) << "no ad before the count ends";

    AdvanceTo(5.0);
    EXPECT_EQ(called, (Lines{"afterWarning", "afterPause"}));
    EXPECT_EQ(ads->calls, Lines{"InvokeInterstitial"});
    EXPECT_FALSE(Paused()) << "the countdown's pause is given back before the interstitial loads";
    EXPECT_FALSE(ads->IsCountdownVisible());
    EXPECT_FALSE(Shown<OS::CountdownInterstitial>());

    // From 5 s to 6 s the interstitial is loading and the game runs. The second pause comes from
    // the provider's begin report, not from the request.
    AdvanceTo(6.0);
    ads->BeginInterstitial();
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(ads->IsInterstitialVisible());
    AdvanceTo(8.0);
    ads->CloseInterstitial();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(called, (Lines{"afterWarning", "afterPause", "close"}));
    // The time of the close is read from the module's own clock, so it equals the scripted `now`
    // even though engine time has moved on to 8 s.
    EXPECT_EQ(ads->GetLastInterstitialClose(), ads->now);

    // Each pause is released before the next source takes one, so no line names two sources. An
    // overlap would show up as a line with both Countdown and Interstitial, or as a missing
    // "False".
    EXPECT_EQ(pauses.lines, (Lines{"True Countdown", "False", "True Interstitial", "False"}));
    // The countdown's release must come before the Loading event. If the order were reversed, the
    // game would stand still while the network fetches the ad, for as long as that takes.
    EXPECT_EQ(timeline->Events(), (Lines{
                                      "OverlayMasterEvent Countdown BeforePause",
                                      "PauseSharedEvent Countdown True",
                                      "PauseSharedEvent Countdown False",
                                      "OverlayMasterEvent Interstitial Loading",
                                      "AdsPlatformEvent Interstitial Begin",
                                      "AdsPlatformEvent Interstitial Close",
                                  }));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ads->PendingInterstitialCloses(), 0u);
}

TEST_F(AdsWrapperTest, ACountdownWithNothingToCountPlaysTheInterstitialInsideTheCall) {
    Build();
    // With both parts zero the whole count completes before the call returns: both callbacks run
    // in their usual order and the provider is asked, without a single frame passing.
    ads->InvokeCountdown(0, 0, Note("close"), Note("afterWarning"), Note("afterPause"));
    EXPECT_EQ(called, (Lines{"afterWarning", "afterPause"}));
    EXPECT_EQ(ads->calls, Lines{"InvokeInterstitial"});
    EXPECT_FALSE(ads->IsCountdownVisible());
    EXPECT_FALSE(Shown<OS::CountdownInterstitial>());
    EXPECT_FALSE(Paused());
    // Even an empty paused part takes and releases its pause, so listeners see a complete pair and
    // the game is left running while the ad loads.
    EXPECT_EQ(pauses.lines, (Lines{"True Countdown", "False"}));
    ads->BeginInterstitial();
    ads->CloseInterstitial();
    EXPECT_EQ(called.back(), "close");
    EXPECT_FALSE(Paused());
}

TEST_F(AdsWrapperTest, AnInterstitialAskedForDuringTheCountInterruptsItAndGivesItsPauseBack) {
    Build();
    // One second running and five paused, so the pause starts at 1 s and would end at 6 s. At 2 s
    // the count is well inside its paused part.
    ads->InvokeCountdown(1, 5, Note("countdown close"), Note("afterWarning"), Note("afterPause"));
    AdvanceTo(2.0);
    ASSERT_TRUE(Paused());

    ads->InvokeInterstitial(Note("interstitial close"));
    EXPECT_FALSE(ads->IsCountdownVisible());
    EXPECT_FALSE(Shown<OS::CountdownInterstitial>());
    EXPECT_FALSE(Paused()) << "the overlay keeps an interrupted count's pause; the ads module gives it back";
    EXPECT_EQ(ads->calls, Lines{"InvokeInterstitial"});
    // Both close callbacks wait for the same ad: the interrupted countdown's and the new
    // request's. Interrupting a count does not drop its caller's callback.
    EXPECT_EQ(ads->PendingInterstitialCloses(), 2u);

    // 7 s lies beyond 1 + 5 = 6 s, when the count would have ended. "afterPause" stays absent as
    // well, because the interrupted count never reached that point.
    AdvanceTo(7.0);  // the interrupted count neither goes on nor asks for a second ad
    EXPECT_EQ(ads->calls, Lines{"InvokeInterstitial"});
    EXPECT_EQ(called, Lines{"afterWarning"});

    ads->BeginInterstitial();
    EXPECT_TRUE(Paused());
    // One close empties the whole pending list, last added first, so the direct request is
    // answered before the countdown it interrupted.
    ads->CloseInterstitial();
    EXPECT_EQ(called, (Lines{"afterWarning", "interstitial close", "countdown close"})) << "newest first";
    EXPECT_FALSE(Paused());
    EXPECT_EQ(pauses.lines, (Lines{"True Countdown", "False", "True Interstitial", "False"}));
}

TEST_F(AdsWrapperTest, TheReadinessRuleCountsMoreThanSixtySecondsFromTheLastClose) {
    Build();
    EXPECT_TRUE(ads->IsInterstitialReady()) << "nothing closed yet";
    ads->InvokeInterstitial(Note("first"));
    ads->BeginInterstitial();
    ads->CloseInterstitial();
    const auto closedAt = ads->now;

    struct Case {
        int secondsLater;
        bool ready;
    };
    // The limit is exclusive: exactly 60 s after the close is still too early and 61 s is enough.
    // Before the first close there is nothing to measure from, which is why the module started out
    // ready.
    for (const Case& c : {Case{1, false}, Case{60, false}, Case{61, true}}) {
        ads->now = closedAt + std::chrono::seconds(c.secondsLater);
        EXPECT_EQ(ads->IsInterstitialReady(), c.ready) << c.secondsLater << " s after the close";
    }
    {
        // The inner block ends the editor scope before the checks that follow, which need the
        // provider's cooldown to apply again.
        EditorScope editor;
        ads->now = closedAt + std::chrono::seconds(1);
        EXPECT_TRUE(ads->IsInterstitialReady()) << "the editor is always ready";
    }

    // 30 s is half the cooldown. The first ad's callback and log lines are cleared so that what
    // follows belongs to the refused requests alone.
    ads->now = closedAt + std::chrono::seconds(30);
    called.clear();
    logs.Clear();
    ads->InvokeInterstitial(Note("refused"));
    EXPECT_EQ(called, Lines{"refused"}) << "a request that is not ready is answered at once";
    EXPECT_EQ(logs.Lines(), (Lines{"ScriptedAds|Message|InvokeInterstitial (base) called.",
                                   "ScriptedAds|Warning|Interstitial is not ready."}));
    // A countdown checks readiness before it starts counting, so its caller is answered at once
    // and no overlay appears. The other two callbacks may be null, as here.
    ads->InvokeCountdown(3, 2, Note("refused countdown"), nullptr, nullptr);
    EXPECT_EQ(called.back(), "refused countdown");
    EXPECT_FALSE(ads->IsCountdownVisible());
    EXPECT_EQ(ads->calls, Lines{"InvokeInterstitial"});
    // The two lines are the pause and resume of the first ad; refused requests touch the pause
    // control not at all.
    EXPECT_TRUE(pauses.lines.size() == 2u && !Paused());
}

TEST_F(AdsWrapperTest, AnInterstitialThatFailsResumesCallsBackAndStartsNoCooldown) {
    Build();
    // A detected ad blocker is logged and does not stop the request: "Playing interstitial." still
    // follows.
    ads->adblock = true;
    // This overload logs its own line and then goes through the plain one, which explains the two
    // "called" messages.
    ads->InvokeInterstitial(true, Note("closed"));
    EXPECT_EQ(logs.Messages(),
              (Lines{"InvokeInterstitial (ignore once True) called.", "InvokeInterstitial (base) called.",
                     "Adblock detected.", "Playing interstitial."}));
    ads->BeginInterstitial();
    ASSERT_TRUE(Paused());
    ads->FailInterstitial();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(called, Lines{"closed"});
    // Readiness is measured from the last recorded close. An error records none, so the caller may
    // try again immediately instead of waiting more than 60 s.
    EXPECT_FALSE(ads->GetLastInterstitialClose().has_value());
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(AdsWrapperTest, ASecondRequestWhileAnAdShowsIsRefused) {
    Build();
    ads->InvokeInterstitial(Note("first"));
    ads->BeginInterstitial();
    logs.Clear();

    ads->InvokeInterstitial(Note("second"));
    ads->InvokeCountdown(3, 2, Note("countdown"), nullptr, nullptr);
    ads->InvokeRewarded(Note("success"), Note("not ready"), Note("rewarded close"), "coins");
    EXPECT_EQ(called, Lines{"not ready"}) << "a refused interstitial is not called back; a refused rewarded is";
    // The interstitial and countdown requests each log that they were called and then why they
    // were refused. The rewarded request adds just its warning, so three refusals make five lines.
    EXPECT_EQ(logs.Lines(), (Lines{"ScriptedAds|Message|InvokeInterstitial (base) called.",
                                   "ScriptedAds|Warning|Interstitial is already visible.",
                                   "ScriptedAds|Message|InvokeInterstitial (cooldown) called.",
                                   "ScriptedAds|Warning|Advertisement is already visible.",
                                   "ScriptedAds|Warning|Advertisement is already visible."}));
    EXPECT_EQ(ads->calls, Lines{"InvokeInterstitial"});
    // A refused close callback is dropped, not queued: when the first ad closes, "first" runs and
    // neither "second" nor "countdown" appears.
    ads->CloseInterstitial();
    EXPECT_EQ(called, (Lines{"not ready", "first"}));
}

TEST_F(AdsWrapperTest, ARewardedAdRewardsOnlyOnSuccessAndOnceAndPausesWhileItShows) {
    Build();
    // This form takes a reward tag and finds the action in the rewards template. The form used
    // further down takes the action itself, with the tag last.
    ads->InvokeRewarded("coins", Note("not ready"), Note("close"));
    EXPECT_EQ(ads->calls, Lines{"InvokeRewarded"});
    EXPECT_FALSE(ads->IsRewardedReady());
    ads->BeginRewarded();
    EXPECT_TRUE(Paused());
    ads->CloseRewarded();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(coins, 0) << "a close without success gives no reward";
    EXPECT_EQ(called, Lines{"close"});
    // Closes are kept per tag, so a close for "coins" says nothing about "gems". The close counts
    // even though no reward was given.
    EXPECT_EQ(ads->GetLastRewardedClose("coins"), ads->now);
    EXPECT_FALSE(ads->GetLastRewardedClose("gems").has_value());

    // Five seconds make the second close distinguishable from the first. They also show that a
    // rewarded ad can follow another without the interstitial's sixty-second wait.
    ads->now += std::chrono::seconds(5);
    ads->InvokeRewarded("coins", Note("not ready"), Note("close 2"));
    ads->BeginRewarded();
    ads->SucceedRewarded();
    ads->SucceedRewarded();  // a provider that reports twice still rewards once
    EXPECT_EQ(coins, 1);
    EXPECT_TRUE(Paused()) << "the reward is given while the ad still shows";
    ads->CloseRewarded();
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(called, (Lines{"close", "close 2"}));
    // Asked without a tag, the module gives the most recent rewarded close, here that of the
    // second ad, 5 s after the first.
    EXPECT_EQ(ads->GetLastRewardedClose(), ads->now);
    EXPECT_EQ(pauses.lines, (Lines{"True Rewarded", "False", "True Rewarded", "False"}));

    int actionRewards = 0;
    // Here "gems" is accepted although the template does not hold it, because the action is passed
    // directly and the tag just labels the close.
    ads->InvokeRewarded([&] { ++actionRewards; }, Note("not ready"), Note("close 3"), "gems");
    ads->BeginRewarded();
    ads->FailRewarded();
    EXPECT_EQ(actionRewards, 0);
    EXPECT_EQ(called.back(), "close 3") << "an error is a close for the caller";
    EXPECT_FALSE(ads->GetLastRewardedClose("gems").has_value()) << "an error records no close";
    EXPECT_FALSE(Paused());
    ads->SucceedRewarded();  // a late success after the ad ended rewards nothing
    EXPECT_EQ(actionRewards, 0);
}

TEST_F(AdsWrapperTest, ARewardedTagTheTemplateDoesNotHoldIsRefusedBeforeAnyAdPlays) {
    Build();
    // The tag is looked up before the provider is asked, so the player cannot watch an ad that has
    // no reward to give. The failed call leaves no request pending, and the module is still ready.
    EXPECT_THROW(ads->InvokeRewarded("gems", Note("not ready"), Note("close")), engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_TRUE(ads->IsRewardedReady());
}

TEST_F(AdsWrapperTest, InsideTheEditorThePopUpsStandInForTheProvider) {
    // The scope opens before Build, so the modules are created as well as used inside the editor.
    // It lasts to the end of the test.
    EditorScope editor;
    Build();
    ads->InvokeInterstitial(Note("interstitial closed"));
    EXPECT_TRUE(Shown<OS::PopupInterstitial>());
    EXPECT_TRUE(Paused()) << "the pop-up reports the interstitial begun";
    overlay->Container().Resolve<OS::PopupInterstitial>()->OnButtonClick();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(called, Lines{"interstitial closed"});

    ads->InvokeRewarded("coins", Note("not ready"), Note("rewarded closed"));
    EXPECT_TRUE(Shown<OS::PopupRewarded>());
    EXPECT_TRUE(Paused());
    // One click stands for two reports, success and then close, so the reward and the close
    // callback are both done when it returns.
    overlay->Container().Resolve<OS::PopupRewarded>()->OnFirstButtonClick();  // "Success"
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(called, (Lines{"interstitial closed", "rewarded closed"}));

    ads->InvokeRewarded("coins", Note("not ready"), Note("cancelled"));
    // Cancelling reports a close without success: the caller is called back and the coin count
    // stays at 1 from the earlier ad.
    overlay->Container().Resolve<OS::PopupRewarded>()->OnSecondButtonClick();  // "Cancel"
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(called.back(), "cancelled");
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(ads->calls.empty()) << "the provider is not asked inside the editor";
}

TEST_F(AdsWrapperTest, BannersPlayRefreshAndGoOnlyWhenThatMakesSense) {
    Build();
    struct Step {
        void (CO::AdsWrapper::*operation)();
        Lines logged;
        Lines providerCalls;
    };
    // Each step starts from the banner state the step before it left, so the order matters: two
    // refusals while hidden, a show, a refused second show, a refresh and a hide. The refresh is a
    // hide followed by a new show, visible as two provider calls.
    const Step steps[] = {
        {&CO::AdsWrapper::DisableBanner, {"DisableBanner called.", "Banner is not visible."}, {}},
        {&CO::AdsWrapper::RefreshBanner, {"RefreshBanner called.", "Banner is not visible."}, {}},
        {&CO::AdsWrapper::InvokeBanner, {"InvokeBanner called.", "Playing banner."}, {"InvokeBanner"}},
        {&CO::AdsWrapper::InvokeBanner, {"InvokeBanner called.", "Banner is already visible."}, {}},
        {&CO::AdsWrapper::RefreshBanner,
         {"RefreshBanner called.", "Playing banner."},
         {"DisableBanner", "InvokeBanner"}},
        {&CO::AdsWrapper::DisableBanner, {"DisableBanner called.", "Disabling banner."}, {"DisableBanner"}},
    };
    for (const Step& step : steps) {
        // Logs and provider calls are cleared for each step so that every row lists just its own
        // effects; the banner flag is deliberately kept.
        logs.Clear();
        ads->calls.clear();
        (ads.get()->*step.operation)();
        EXPECT_EQ(logs.Messages(), step.logged);
        EXPECT_EQ(ads->calls, step.providerCalls);
    }
    EXPECT_FALSE(ads->IsBannerVisible());
    EXPECT_TRUE(ads->IsBannerReady());

    EditorScope editor;
    logs.Clear();
    ads->InvokeBanner();
    EXPECT_EQ(logs.Messages(), (Lines{"InvokeBanner called.", "Banner is not implemented in Editor."}));
    EXPECT_FALSE(ads->IsBannerReady());
}

TEST_F(AdsWrapperTest, APrerollPausesTheGameWhileThePlatformShowsIt) {
    Build();
    // The preloader must be marked visible before the first frame of the routine, because that is
    // when it decides whether there is a pre-roll to wait for.
    ads->ShowPreroll(true);
    ads->StartPreroll();
    EXPECT_FALSE(Paused()) << "the routine looks on its first frame";
    Tick();
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(ads->IsPreloaderVisible());
    // The pause has no time limit of its own; it holds for as long as the platform keeps the
    // preloader visible.
    RunFor(2.0);
    EXPECT_TRUE(Paused());
    ads->ShowPreroll(false);
    Tick(2);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(pauses.lines, (Lines{"True Preroll", "False"}));
    const Lines expected{"PrerollHandler called.", "Preroll is visible."};
    Lines prerollLogs;
    // Other modules log to the same recorder, so just the messages that begin with "Preroll" are
    // compared.
    for (const std::string& message : logs.Messages())
        if (message.rfind("Preroll", 0) == 0) prerollLogs.push_back(message);
    EXPECT_EQ(prerollLogs, expected);

    logs.Clear();
    // The preloader is hidden this time, so the routine reports that and ends without a pause. The
    // pause list keeps the two lines of the first run.
    ads->StartPreroll();
    Tick(2);
    Lines second;
    for (const std::string& message : logs.Messages())
        if (message.rfind("Preroll", 0) == 0) second.push_back(message);
    EXPECT_EQ(second, (Lines{"PrerollHandler called.", "Preroll is not visible."}));
    EXPECT_EQ(pauses.lines.size(), 2u);
}

TEST_F(AdsWrapperTest, AModuleGoneDuringAPrerollGivesItsPauseBack) {
    Build();
    ads->ShowPreroll(true);
    ads->StartPreroll();
    Tick();
    ASSERT_TRUE(Paused());
    // Destroying the module is what releases the pause here, since the preloader is still marked
    // visible. Without that release the game would stay frozen with nobody left to resume it.
    ads.reset();
    EXPECT_FALSE(Paused());
    Tick(2);  // and its routine is not resumed
}

}  // namespace
}  // namespace grell::test
