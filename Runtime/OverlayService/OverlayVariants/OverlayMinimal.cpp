/*
 * Turns ad, countdown and pause events into announcements on the aggregator and visibility changes
 * on the overlay's modules. A countdown request starts CountdownInterstitial, whose scope events
 * come back here through the aggregator to raise the pause, lift it and announce the interstitial.
 * A direct interstitial request goes straight to the announcement. The pop-ups are registered only
 * in the editor, so stacking and resolving them sit behind the same IsEditor check.
 */
#include "Runtime/OverlayService/OverlayVariants/OverlayMinimal.h"

#include "Engine/Core/Application.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupRewarded.h"
#include "Runtime/OverlayService/OverlayModules/ShadowBackground.h"

namespace dorvane::VantorGames::OverlayService {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreModules::AdsMasterEvent;
using CoreModules::AdsPlatformEvent;
using CoreModules::OverlayMasterEvent;
using CoreModules::OverlayScopeEvent;
using CoreModules::PauseMasterEvent;
using CoreModules::PauseSharedEvent;

OverlayMinimal::OverlayMinimal(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                               std::shared_ptr<CoreInterfaces::IEventDispatcher> dispatcher,
                               std::shared_ptr<CoreModules::RuntimeAssets> assets,
                               std::shared_ptr<CoreModules::RuntimeSettings> settings)
    : OverlayWrapper(std::move(aggregator), std::move(dispatcher), std::move(assets), std::move(settings)) {
    // Runs before the subscriptions below, so the modules their handlers resolve are registered by
    // the time an event can arrive.
    Initialize();
    eventAggregator->Subscribe<OverlayScopeEvent>(this);
    eventAggregator->Subscribe<AdsMasterEvent>(this);
    eventAggregator->Subscribe<PauseMasterEvent>(this);
}

OverlayMinimal::~OverlayMinimal() {
    // The base destructor runs after this body and drops the language subscription and the
    // dispatcher handlers.
    eventAggregator->Unsubscribe<OverlayScopeEvent>(this);
    eventAggregator->Unsubscribe<AdsMasterEvent>(this);
    eventAggregator->Unsubscribe<PauseMasterEvent>(this);
}

void OverlayMinimal::InitializeModules() {
    overlayContainer.Register(std::make_shared<ShadowBackground>(runtimeAssets));
    if (engine::Application::IsEditor()) {
        overlayContainer.Register(std::make_shared<PopupInterstitial>(eventAggregator, runtimeAssets));
        overlayContainer.Register(std::make_shared<PopupRewarded>(eventAggregator, runtimeAssets));
    }
    overlayContainer.Register(std::make_shared<CountdownInterstitial>(eventAggregator, eventDispatcher, runtimeAssets));
}

// Stacking throws for an unregistered type, so the editor branch has to match the one in
// InitializeModules. Pushes run from topmost to lowest, since the last one pushed is drawn first.
void OverlayMinimal::SetDefaultDrawStack() {
    overlayContainer.StackModule<CountdownInterstitial>();
    if (engine::Application::IsEditor()) {
        overlayContainer.StackModule<PopupRewarded>();
        overlayContainer.StackModule<PopupInterstitial>();
    }
    overlayContainer.StackModule<ShadowBackground>();
}

void OverlayMinimal::OnEvent(AdsMasterEvent event) {
    // Matched on source and type alone, so the seconds can differ from request to request.
    if (event.eventSource == EventSource::Countdown && event.eventType == EventType::Invoke) {
        const std::shared_ptr<CountdownInterstitial> countdown = overlayContainer.Resolve<CountdownInterstitial>();
        // With 3 and 2 the notification shows 3, 2, 1, then countdownBeforePause is published,
        // then it shows 2, 1, and invokeInterstitial ends the count.
        countdown->StartCountdown(event.warningSeconds, event.pauseSeconds);
        // Shown while it counts: a countdown with nothing to count has already ended (idle,
        // hidden) inside StartCountdown and must stay hidden.
        countdown->SetVisible(countdown->IsCounting());
    } else if (event == AdsMasterEvent::invokeInterstitial) {
        AnnounceInterstitial();
    } else if (event == AdsMasterEvent::invokeRewarded) {
        eventAggregator->Publish(OverlayMasterEvent::rewardedLoading);
        if (engine::Application::IsEditor()) {
            eventAggregator->Publish(AdsPlatformEvent::rewardedBegin);
            overlayContainer.Resolve<PopupRewarded>()->SetVisible(true);
        }
    }
}

void OverlayMinimal::OnEvent(OverlayScopeEvent event) {
    if (event == OverlayScopeEvent::countdownBeforePause) {
        eventAggregator->Publish(OverlayMasterEvent::countdownBeforePause);
        eventAggregator->Publish(PauseSharedEvent::CreatePauseValue(EventSource::Countdown, true));
    } else if (event == OverlayScopeEvent::invokeInterstitial) {
        // Published ahead of the announcement, so the request to end the Countdown pause is out
        // before interstitialLoading.
        eventAggregator->Publish(PauseSharedEvent::CreatePauseValue(EventSource::Countdown, false));
        AnnounceInterstitial();
    }
}

void OverlayMinimal::OnEvent(PauseMasterEvent event) {
    if (!engine::Application::IsEditor()) return;
    // The application's own focus and background pauses are the device's business, not a
    // screen the SDK puts up.
    if (event.pauseSources.contains(EventSource::ApplicationFocus) ||
        event.pauseSources.contains(EventSource::ApplicationPause))
        return;
    // The early returns above leave the background as it was, shown or hidden.
    overlayContainer.Resolve<ShadowBackground>()->SetVisible(event.pauseValue);
}

// Shared by a direct request and the end of a countdown, so both publish the same events in the
// same order. Outside the editor it stops after interstitialLoading, because PopupInterstitial
// isn't registered there and resolving it would throw.
void OverlayMinimal::AnnounceInterstitial() {
    eventAggregator->Publish(OverlayMasterEvent::interstitialLoading);
    if (engine::Application::IsEditor()) {
        eventAggregator->Publish(AdsPlatformEvent::interstitialBegin);
        overlayContainer.Resolve<PopupInterstitial>()->SetVisible(true);
    }
}

}  // namespace dorvane::VantorGames::OverlayService
