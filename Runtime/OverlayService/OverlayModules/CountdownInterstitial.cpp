#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"

#include <string_view>

#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/OverlayScopeEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/OverlayService/OverlayModules/RuntimeAssetsAccess.h"

namespace dorvane::VantorGames::OverlayService {

using CoreModules::AdsMasterEvent;
using CoreModules::LoggerSharedEvent;
using CoreModules::OverlayScopeEvent;

namespace {

std::string WithSeconds(const std::string& text, std::int32_t seconds) {
    constexpr std::string_view placeholder = "[...]";
    const std::string number = std::to_string(seconds);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        out.append(text, from, at - from).append(number);
        from = at + placeholder.size();
    }
    return out.append(text, from, std::string::npos);
}

}  // namespace

CountdownInterstitial::CountdownInterstitial(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                                             std::shared_ptr<CoreInterfaces::IEventDispatcher> dispatcher,
                                             std::shared_ptr<CoreModules::RuntimeAssets> assets)
    : eventAggregator(std::move(aggregator)), eventDispatcher(std::move(dispatcher)), runtimeAssets(std::move(assets)) {
    eventAggregator->Subscribe<AdsMasterEvent>(this);
}

CountdownInterstitial::~CountdownInterstitial() {
    eventAggregator->Unsubscribe<AdsMasterEvent>(this);
    // The routine refers to this module: it must not be resumed after it is gone.
    if (countdownRoutine) eventDispatcher->StopRoutine(countdownRoutine);
}

void CountdownInterstitial::StartCountdown(std::int32_t warningSeconds, std::int32_t pauseSeconds) {
    if (counting) {
        eventAggregator->Publish(LoggerSharedEvent::CreateWarning(this, "Countdown already in progress."));
        return;
    }
    // The routine runs up to its first wait inside StartRoutine, and with nothing to wait for
    // it ends there. So the state goes to counting first and the handle is kept only when the
    // routine is still counting afterwards: a finished handle must not make the module look busy.
    const std::uint64_t run = ++currentRun;
    counting = true;
    const engine::RoutineHandle handle = eventDispatcher->StartRoutine(Countdown(warningSeconds, pauseSeconds, run));
    if (run != currentRun) return;  // interrupted while starting; a count started since owns the state
    if (counting && handle) {
        countdownRoutine = handle;
    } else {
        counting = false;  // ended at once, or never started
    }
}

void CountdownInterstitial::OnEvent(AdsMasterEvent event) {
    if (!(event == AdsMasterEvent::interruptCountdown)) return;
    eventAggregator->Publish(LoggerSharedEvent::CreateWarning(this, "Countdown interrupted."));
    const engine::RoutineHandle handle = countdownRoutine;
    countdownRoutine = {};
    counting = false;
    ++currentRun;  // a count that is publishing right now sees it and ends
    if (handle) eventDispatcher->StopRoutine(handle);
    SetVisible(false);
}

void CountdownInterstitial::Localize(Interfaces::LanguageType languageType) {
    const CoreModules::Localization& localization = RequireLocalization(*runtimeAssets);
    pauseStartsInText = localization.Table()("PauseStartsIn", languageType);
    adStartsInText = localization.Table()("AdStartsIn", languageType);
    notificationStyle = RequireStyle(runtimeAssets->NotificationStyle(), "NotificationStyle");
    notificationStyle.font = localization.Fonts()[languageType];
}

engine::Routine CountdownInterstitial::Countdown(std::int32_t warningSeconds, std::int32_t pauseSeconds,
                                                 std::uint64_t run) {
    for (std::int32_t x = warningSeconds; x > 0; --x) {
        notificationText = WithSeconds(pauseStartsInText, x);
        co_await waitForOneSecond;
    }
    eventAggregator->Publish(OverlayScopeEvent::countdownBeforePause);
    // A receiver of the announcement may have interrupted this count, and even started the
    // next one; stopping a routine only takes effect at its next wait, so it ends here.
    if (run != currentRun) co_return;
    for (std::int32_t x = pauseSeconds; x > 0; --x) {
        notificationText = WithSeconds(adStartsInText, x);
        co_await waitForOneSecond;
    }
    eventAggregator->Publish(OverlayScopeEvent::invokeInterstitial);
    if (run != currentRun) co_return;
    Finish();
}

void CountdownInterstitial::Finish() {
    countdownRoutine = {};
    counting = false;
    SetVisible(false);
}

}  // namespace dorvane::VantorGames::OverlayService
