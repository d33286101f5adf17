// The countdown before an interstitial, run through the host on the SDK's dispatcher, in real
// time with the game's time scale at 0: texts, the pause request at the end of the warning
// phase, the unpause and loading announcement at the end, and the idle states in between.
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "tests/Runtime/OverlayService/OverlayFixture.h"
#include "tests/Runtime/Support/EventRecorder.h"

namespace grell::test {
namespace {

using dorvane::VantorGames::CoreModules::AdsMasterEvent;
using dorvane::VantorGames::OverlayService::CountdownInterstitial;

// Requests go in as AdsMasterEvent on the aggregator, frames are advanced to fixed times, and
// results are read from three places: the text drawn in the last frame, the timeline of published
// events with their times, and the log lines. The overlay and its countdown are created in SetUp,
// so both are usable only from the test body on.
class CountdownTest : public OverlayFixture {
protected:
    void SetUp() override {
        overlay = MakeOverlay();
        countdown = overlay->Container().Resolve<CountdownInterstitial>();
        engine::Time::SetTimeScale(0.0f);  // the game is frozen; the countdown counts real time
        Tick();                            // t = 0
    }

    // What the notification shows after the frame at `seconds` ("" when it is not drawn).
    std::string ShownAt(double seconds) {
        AdvanceTo(seconds);
        // The notification is recognised by its exact rectangle, not by its text. A hidden one
        // issues no command with that rectangle, which gives the empty string.
        for (const engine::UIDrawCommand& command : backend->LastFrame())
            if (command.rect == countdown->notificationRect) return command.text;
        return "";
    }

    std::shared_ptr<CountdownInterstitial> countdown;
    LogRecorder logs{aggregator};
};

TEST_F(CountdownTest, ThreeAndTwoCountFiveRealSecondsPausingAfterTheWarning) {
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(3, 2));
    EXPECT_TRUE(countdown->Visible());

    // The number is the time left rounded up to whole seconds: at 0.25 there are 2.75 seconds to
    // go, shown as 3, and at 1.0 exactly two remain, shown as 2.
    EXPECT_EQ(ShownAt(0.25), "Pause starts in 3");
    EXPECT_EQ(ShownAt(0.75), "Pause starts in 3");
    EXPECT_EQ(ShownAt(1.0), "Pause starts in 2");
    EXPECT_EQ(ShownAt(2.0), "Pause starts in 1");
    EXPECT_EQ(ShownAt(2.75), "Pause starts in 1");
    EXPECT_TRUE(timeline->entries.empty()) << "no pause before the warning has run out";
    // The switch falls on the frame at 3.0 itself, so "Pause starts in 0" is never shown. The
    // second phase then counts its own two seconds and ends at 3 + 2 = 5.
    EXPECT_EQ(ShownAt(3.0), "Ad starts in 2");
    EXPECT_EQ(ShownAt(4.0), "Ad starts in 1");
    EXPECT_EQ(ShownAt(4.75), "Ad starts in 1");
    EXPECT_EQ(ShownAt(5.0), "");

    // The order within one instant is part of the contract: the announcement precedes the pause,
    // and the unpause precedes the loading announcement.
    EXPECT_EQ(timeline->entries, (std::vector<std::string>{
                                     "3.00 OverlayMasterEvent Countdown BeforePause",
                                     "3.00 PauseSharedEvent Countdown True",
                                     "5.00 PauseSharedEvent Countdown False",
                                     "5.00 OverlayMasterEvent Interstitial Loading",
                                 }));
    EXPECT_FALSE(countdown->Visible());
    EXPECT_FALSE(countdown->IsCounting());
    EXPECT_EQ(logs.Count(), 0u);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the overlay never touches the time scale itself";
}

TEST_F(CountdownTest, AWarningCountOfZeroPausesAtOnce) {
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(0, 2));
    // Checked before any further frame: with no warning phase, the pause is published inside the
    // request itself, still at time 0.
    EXPECT_EQ(timeline->entries, (std::vector<std::string>{"0.00 OverlayMasterEvent Countdown BeforePause",
                                                           "0.00 PauseSharedEvent Countdown True"}));
    EXPECT_EQ(ShownAt(0.25), "Ad starts in 2");
    EXPECT_EQ(ShownAt(1.0), "Ad starts in 1");
    EXPECT_EQ(ShownAt(2.0), "");
    EXPECT_EQ(timeline->entries.back(), "2.00 OverlayMasterEvent Interstitial Loading");
}

TEST_F(CountdownTest, AnInterruptionStopsTheCountAndPublishesNoUnpause) {
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(3, 2));
    EXPECT_EQ(ShownAt(3.5), "Ad starts in 2");
    // Half a second into the ad phase, so the pause of 3.0 has already been published and is in
    // force.
    aggregator->Publish(AdsMasterEvent::interruptCountdown);
    EXPECT_FALSE(countdown->Visible());
    EXPECT_EQ(ShownAt(3.75), "");
    // Far beyond 5.0, where the count would have ended, so a leftover timer would have shown
    // itself.
    AdvanceTo(10.0);

    EXPECT_EQ(timeline->Events(),
              (std::vector<std::string>{"OverlayMasterEvent Countdown BeforePause", "PauseSharedEvent Countdown True"}))
        << "the Countdown pause stays; nothing is announced";
    EXPECT_EQ(logs.Lines(), (std::vector<std::string>{"CountdownInterstitial|Warning|Countdown interrupted."}));
    EXPECT_FALSE(countdown->IsCounting());
}

// An ads module that gives up on its interstitial when the countdown announces the pause, and
// may ask for a new countdown at once: both happen inside the countdown's own announcement.
class InterruptOnBeforePause final
    : public dorvane::VantorGames::CoreInterfaces::ISubscriber<dorvane::VantorGames::CoreModules::OverlayMasterEvent> {
public:
    InterruptOnBeforePause(std::shared_ptr<dorvane::VantorGames::CoreInterfaces::IEventAggregator> givenAggregator,
                           bool givenAskAgain)
        : aggregator(std::move(givenAggregator)), askAgain(givenAskAgain) {
        // The aggregator is given the bare pointer, so the destructor has to unsubscribe. The
        // shared reference held here keeps the aggregator alive until then.
        this->aggregator->Subscribe<dorvane::VantorGames::CoreModules::OverlayMasterEvent>(this);
    }
    ~InterruptOnBeforePause() override {
        aggregator->Unsubscribe<dorvane::VantorGames::CoreModules::OverlayMasterEvent>(this);
    }
    void OnEvent(dorvane::VantorGames::CoreModules::OverlayMasterEvent event) override {
        // Acts once only. The count requested below makes the same announcement when its own
        // warning ends, and without the flag it would be interrupted as well.
        if (!(event == dorvane::VantorGames::CoreModules::OverlayMasterEvent::countdownBeforePause) || done) return;
        // Set before publishing, because the events below are handled inside these calls and could
        // lead back here.
        done = true;
        aggregator->Publish(AdsMasterEvent::interruptCountdown);
        // Must follow the interruption: while the old count is running, a new request is refused
        // as already in progress.
        if (askAgain) aggregator->Publish(AdsMasterEvent::InvokeCountdown(2, 1));
    }

private:
    std::shared_ptr<dorvane::VantorGames::CoreInterfaces::IEventAggregator> aggregator;
    bool askAgain;
    bool done = false;
};

TEST_F(CountdownTest, AnInterruptionDuringItsOwnPauseAnnouncementEndsTheCount) {
    InterruptOnBeforePause interrupter(aggregator, false);
    // With no ad phase, an undisturbed count would publish all four events at 1.00.
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(1, 0));
    AdvanceTo(5.0);
    // The interruption arrives while the announcement is being published. The pause belonging to
    // it still follows, but the unpause and the loading announcement do not.
    EXPECT_EQ(timeline->entries, (std::vector<std::string>{"1.00 OverlayMasterEvent Countdown BeforePause",
                                                           "1.00 PauseSharedEvent Countdown True"}))
        << "an interrupted count neither unpauses nor announces the interstitial";
    EXPECT_FALSE(countdown->IsCounting());
    EXPECT_FALSE(countdown->Visible());
}

TEST_F(CountdownTest, ACountRequestedDuringAnInterruptedAnnouncementRunsUndisturbed) {
    InterruptOnBeforePause interrupter(aggregator, true);
    // The first count ends its warning at 1.0, is interrupted there, and the subscriber requests
    // two and one seconds in the same moment. The new count thus warns until 3.0 and finishes at
    // 4.0.
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(1, 0));
    AdvanceTo(1.0);
    EXPECT_TRUE(countdown->IsCounting()) << "the new count is running";
    EXPECT_TRUE(countdown->Visible());
    EXPECT_EQ(ShownAt(1.25), "Pause starts in 2");
    EXPECT_EQ(ShownAt(3.25), "Ad starts in 1");
    AdvanceTo(4.0);
    // The first two entries belong to the interrupted count and the last four to the new one. An
    // unpause at 1.00 would mean that the old count had carried on after its announcement.
    EXPECT_EQ(timeline->entries, (std::vector<std::string>{
                                     "1.00 OverlayMasterEvent Countdown BeforePause",
                                     "1.00 PauseSharedEvent Countdown True",
                                     "3.00 OverlayMasterEvent Countdown BeforePause",
                                     "3.00 PauseSharedEvent Countdown True",
                                     "4.00 PauseSharedEvent Countdown False",
                                     "4.00 OverlayMasterEvent Interstitial Loading",
                                 }));
    // The second request adds no "already in progress" line, so the interruption had fully ended
    // the first count by then.
    EXPECT_EQ(logs.Lines(), (std::vector<std::string>{"CountdownInterstitial|Warning|Countdown interrupted."}));
    EXPECT_FALSE(countdown->IsCounting());
}

TEST_F(CountdownTest, ARequestWhileCountingIsRefusedAndTheRunningCountGoesOn) {
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(3, 2));
    EXPECT_EQ(ShownAt(1.5), "Pause starts in 2");
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(1, 1));
    EXPECT_EQ(logs.Lines(), (std::vector<std::string>{"CountdownInterstitial|Warning|Countdown already in progress."}));
    // The running count keeps its own schedule; the refused request neither restarts nor shortens
    // it.
    EXPECT_EQ(ShownAt(2.0), "Pause starts in 1");
    AdvanceTo(5.0);
    EXPECT_EQ(timeline->entries.front(), "3.00 OverlayMasterEvent Countdown BeforePause");
    EXPECT_EQ(timeline->entries.back(), "5.00 OverlayMasterEvent Interstitial Loading");
    // Four events make one complete run, so the refused request was not queued to start
    // afterwards.
    EXPECT_EQ(timeline->entries.size(), 4u);
}

TEST_F(CountdownTest, OtherAdsEventsLeaveARunningCountAlone) {
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(2, 1));
    // The same event type carries other ads messages too, and these must neither stop the count
    // nor log a warning.
    for (const AdsMasterEvent& other : {AdsMasterEvent::countdownBegin, AdsMasterEvent::countdownClose,
                                        AdsMasterEvent::interstitialClose, AdsMasterEvent::rewardedError})
        aggregator->Publish(other);
    EXPECT_EQ(ShownAt(1.0), "Pause starts in 1");
    EXPECT_TRUE(countdown->IsCounting());
    EXPECT_EQ(logs.Count(), 0u);
}

// Nothing to count: the countdown runs through inside the request. It must end idle and
// hidden, so that the next request is accepted.
class NothingToCount : public CountdownTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(NothingToCount, EndsIdleAndHiddenAndALaterRequestIsAccepted) {
    const auto [warning, pause] = GetParam();
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(warning, pause));
    // All four events are out before the next frame, in the order of a full count. Negative
    // lengths behave like zero.
    EXPECT_EQ(timeline->entries, (std::vector<std::string>{
                                     "0.00 OverlayMasterEvent Countdown BeforePause",
                                     "0.00 PauseSharedEvent Countdown True",
                                     "0.00 PauseSharedEvent Countdown False",
                                     "0.00 OverlayMasterEvent Interstitial Loading",
                                 }));
    EXPECT_FALSE(countdown->Visible());
    EXPECT_FALSE(countdown->IsCounting());
    EXPECT_EQ(ShownAt(0.25), "");

    // Emptied so that the first entry checked below belongs to the second request.
    timeline->entries.clear();
    // Requested at 0.25, where the last frame left the clock, so a warning of one second ends at
    // 1.25.
    aggregator->Publish(AdsMasterEvent::InvokeCountdown(1, 0));
    EXPECT_EQ(logs.Count(), 0u) << "not refused as already in progress";
    EXPECT_TRUE(countdown->Visible());
    EXPECT_EQ(ShownAt(0.5), "Pause starts in 1");
    EXPECT_EQ(ShownAt(1.25), "");
    EXPECT_EQ(timeline->Events().front(), "OverlayMasterEvent Countdown BeforePause");
    // The first four characters of an entry are its time.
    EXPECT_EQ(timeline->entries.front().substr(0, 4), "1.25");
}

// Pairs of warning and pause seconds: both zero, both negative, and a zero warning with a negative
// pause.
INSTANTIATE_TEST_SUITE_P(Countdown, NothingToCount,
                         ::testing::Values(std::pair{0, 0}, std::pair{-3, -1}, std::pair{0, -2}));

}  // namespace
}  // namespace grell::test
