/*
 * Builds the Sdk on first use, drives its clock by hand and turns delivered events into text that
 * tests can compare. A test changes settings, calls sdk() or Initialized, acts, calls Advance and
 * then reads TakeTrace. The fixture owns the Sdk, and the Sdk is given the presenter, to which the
 * fixture keeps only a plain pointer. Events without a connection in Record do not appear in the
 * trace.
 */
#pragma once
// A Lumen SDK on a stepped clock with a headless presenter, and a trace of every event it
// delivers as "<kind>.<event> <unit>" lines, in delivery order.

#include "Packages/Mediation/Lumen.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumen::testing {

// 86 characters is the one length that the key tests accept.
inline const std::string kValidKey(86, 'k');

// True when a line of this level holds the text.
inline bool Mentions(const engine::LogCapture& log, engine::LogLevel level, std::string_view part) {
    for (const auto& line : log.Lines())
        if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
}

class LumenFixture : public ::testing::Test {
protected:
    // Tests change settings first, then call Build (Initialized does so when needed).
    void Build(std::uint64_t seed = 7) {
        // The plain pointer has to be taken before the move below, which leaves the local
        // unique_ptr empty.
        auto presenter = std::make_unique<HeadlessPresenter>(fullscreenSeconds);
        presenter_ = presenter.get();
        sdk_ = std::make_unique<Sdk>(settings, seed, std::move(presenter));
        // Connects to the new Sdk, so it must follow the assignment of sdk_. A second Build does
        // not reset now_, so the new Sdk sees the clock run on from where it stood.
        Record();
    }

    Sdk& sdk() {
        if (!sdk_) Build();
        return *sdk_;
    }
    HeadlessPresenter& presenter() {
        // Called for its effect: presenter_ is null until Build has run.
        sdk();
        return *presenter_;
    }

    // Advances the stepped real clock and pumps once.
    void Advance(double seconds) {
        now_ += seconds;
        sdk().Update(now_, seconds);
    }

    void Initialized() {
        sdk().SetSdkKey(kValidKey);
        sdk().InitializeSdk();
        // Advancing by exactly the configured time is enough, as the due time itself counts as
        // reached.
        Advance(settings.initializationSeconds);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(sdk().IsInitialized());
        // Drops "sdk.initialized" and whatever came before, so a test starts from an empty trace.
        trace.clear();
    }

    // Leaves the trace empty, so the next check sees only what was delivered in between.
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    SimulationSettings settings = [] {
        SimulationSettings s;
        s.initializationSeconds = 0.5;
        s.defaultAdUnit.loadLatencySeconds = 1.0;
        return s;
    }();
    // Read once, in Build, so a test must change it before the first sdk() or presenter() call.
    double fullscreenSeconds = 1.0;
    std::vector<std::string> trace;

private:
    void On(AdEvent& event, std::string name) {
        // The name is moved into the handler because the parameter is gone once this function
        // returns, while the handler runs later.
        connections_.push_back(event.Connect([this, name = std::move(name)](const std::string& unit, const AdInfo&) {
            trace.push_back(name + " " + unit);
        }));
    }
    void On(AdLoadFailedEvent& event, std::string name) {
        connections_.push_back(
            event.Connect([this, name = std::move(name)](const std::string& unit, const ErrorInfo& error) {
                // Failures add the name of the error code, as in "interstitial.loadFailed a
                // NetworkTimeout".
                trace.push_back(name + " " + unit + " " + engine::EnumName(error.Code));
            }));
    }
    void On(AdDisplayFailedEvent& event, std::string name) {
        connections_.push_back(event.Connect(
            [this, name = std::move(name)](const std::string& unit, const ErrorInfo& error, const AdInfo&) {
                trace.push_back(name + " " + unit + " " + engine::EnumName(error.Code));
            }));
    }

    void Record() {
        Sdk& s = *sdk_;
        connections_.push_back(
            s.OnSdkInitializedEvent.Connect([this](const SdkConfiguration&) { trace.push_back("sdk.initialized"); }));
        On(s.Interstitial.OnAdLoadedEvent, "interstitial.loaded");
        On(s.Interstitial.OnAdLoadFailedEvent, "interstitial.loadFailed");
        On(s.Interstitial.OnAdDisplayFailedEvent, "interstitial.displayFailed");
        On(s.Interstitial.OnAdHiddenEvent, "interstitial.hidden");
        On(s.Interstitial.OnAdRevenuePaidEvent, "interstitial.revenuePaid");
        On(s.Rewarded.OnAdLoadedEvent, "rewarded.loaded");
        On(s.Rewarded.OnAdLoadFailedEvent, "rewarded.loadFailed");
        On(s.Rewarded.OnAdDisplayFailedEvent, "rewarded.displayFailed");
        On(s.Rewarded.OnAdDisplayedEvent, "rewarded.displayed");
        On(s.Rewarded.OnAdClickedEvent, "rewarded.clicked");
        On(s.Rewarded.OnAdHiddenEvent, "rewarded.hidden");
        connections_.push_back(s.Rewarded.OnAdReceivedRewardEvent.Connect(
            [this](const std::string& unit, const Reward& reward, const AdInfo&) {
                // Reward lines also carry label and amount, for example "rewarded.reward r gems
                // 3".
                trace.push_back("rewarded.reward " + unit + " " + reward.Label + " " + std::to_string(reward.Amount));
            }));
        On(s.Rewarded.OnAdRevenuePaidEvent, "rewarded.revenuePaid");
        // Both kinds offer the same events, so one loop connects them and only the prefix differs.
        for (auto [events, kind] : {std::pair{&s.Banner, "banner"}, std::pair{&s.MRec, "mrec"}}) {
            On(events->OnAdLoadedEvent, std::string(kind) + ".loaded");
            On(events->OnAdLoadFailedEvent, std::string(kind) + ".loadFailed");
            On(events->OnAdClickedEvent, std::string(kind) + ".clicked");
            On(events->OnAdRevenuePaidEvent, std::string(kind) + ".revenuePaid");
        }
    }

    // Members are destroyed in reverse order, so connections_ goes before the Sdk whose events it
    // is tied to. The trace, declared further up, outlives both.
    std::unique_ptr<Sdk> sdk_;
    std::vector<engine::Connection> connections_;
    HeadlessPresenter* presenter_ = nullptr;
    double now_ = 0.0;
};

}  // namespace lumen::testing
