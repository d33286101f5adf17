#pragma once
// The countdown before an interstitial: a corner notification that counts, one second of real
// time per step (so it goes on while the time scale is 0), first to the moment the game pauses
// ("PauseStartsIn"), then to the moment the ad starts ("AdStartsIn"); every "[...]" of the
// template shows the seconds left. After the first phase it publishes
// OverlayScopeEvent::countdownBeforePause, after the second OverlayScopeEvent::invokeInterstitial,
// then goes idle and hidden. An AdsMasterEvent::interruptCountdown stops it (no scope event,
// no unpause). The routine runs on the dispatcher; everything on the main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Routine.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/OverlayService/BaseElements/CountdownNotification.h"

namespace dorvane::VantorGames::OverlayService {

class CountdownInterstitial final : public CountdownNotification,
                                    public CoreInterfaces::ISubscriber<CoreModules::AdsMasterEvent> {
public:
    // Subscribes to AdsMasterEvent.
    CountdownInterstitial(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                          std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                          std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets);
    // Unsubscribes and stops a running countdown.
    ~CountdownInterstitial() override;

    // Idle: starts counting (the first text is set at once). Counts of 0 or less skip their
    // phase without waiting; with both at 0 or less the countdown runs through inside this
    // call and ends idle. Counting: logs the warning "Countdown already in progress." and
    // changes nothing. Visibility is the caller's (the host shows it while IsCounting()).
    void StartCountdown(std::int32_t warningSeconds, std::int32_t pauseSeconds);
    bool IsCounting() const noexcept { return counting; }

    // Only interruptCountdown: logs "Countdown interrupted.", stops the routine, goes idle and hidden.
    void OnEvent(CoreModules::AdsMasterEvent eventToHandle) override;

    // Templates "PauseStartsIn" and "AdStartsIn"; NotificationStyle with the language's font.
    void Localize(Interfaces::LanguageType languageType) override;

    const std::string& PauseStartsInText() const noexcept { return pauseStartsInText; }
    const std::string& AdStartsInText() const noexcept { return adStartsInText; }

private:
    engine::Routine Countdown(std::int32_t warningSeconds, std::int32_t pauseSeconds, std::uint64_t run);
    void Finish();

    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
    std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets;
    std::string pauseStartsInText;
    std::string adStartsInText;
    const engine::WaitForSecondsRealtime waitForOneSecond{1.0f};
    engine::RoutineHandle countdownRoutine;  // empty when idle or while the routine starts
    bool counting = false;
    std::uint64_t currentRun = 0;  // the count that owns the state; bumped by a start and an interruption
};

}  // namespace dorvane::VantorGames::OverlayService
