#pragma once
// The overlay the SDK builds: a dimming background, the countdown notification and, inside
// the editor only (engine::Application::IsEditor(), read at construction and on every event),
// the interstitial and rewarded pop-ups that stand for ads. It routes:
//
//   AdsMasterEvent countdown request   start the countdown; shown while it counts
//   AdsMasterEvent::invokeInterstitial OverlayMasterEvent::interstitialLoading; editor: the
//                                      interstitial begins and its pop-up shows
//   AdsMasterEvent::invokeRewarded     OverlayMasterEvent::rewardedLoading; editor: the rewarded
//                                      ad begins and its pop-up shows
//   OverlayScopeEvent::countdownBeforePause  announce it, then pause with source Countdown
//   OverlayScopeEvent::invokeInterstitial    lift the Countdown pause, then as invokeInterstitial
//   PauseMasterEvent                   editor, and no focus or application pause among the
//                                      sources: the background follows the pause state
//
// Every other event is ignored. Draw order, lowest first: background, interstitial pop-up,
// rewarded pop-up, countdown notification.

#include <memory>

#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PauseMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/OverlayScopeEvent.h"
#include "Runtime/OverlayService/OverlayWrapper/OverlayWrapper.h"

namespace dorvane::VantorGames::OverlayService {

class OverlayMinimal final : public OverlayWrapper,
                             public CoreInterfaces::ISubscriber<CoreModules::OverlayScopeEvent>,
                             public CoreInterfaces::ISubscriber<CoreModules::AdsMasterEvent>,
                             public CoreInterfaces::ISubscriber<CoreModules::PauseMasterEvent> {
public:
    // Builds the modules and the draw stack, subscribes to LanguageMasterEvent, adds the frame
    // and GUI handlers, then subscribes to OverlayScopeEvent, AdsMasterEvent and
    // PauseMasterEvent, in that order.
    OverlayMinimal(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                   std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                   std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets,
                   std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings);
    ~OverlayMinimal() override;

    using OverlayWrapper::OnEvent;
    void OnEvent(CoreModules::OverlayScopeEvent eventToHandle) override;
    void OnEvent(CoreModules::AdsMasterEvent eventToHandle) override;
    void OnEvent(CoreModules::PauseMasterEvent eventToHandle) override;

protected:
    // ShadowBackground; editor: PopupInterstitial, PopupRewarded; CountdownInterstitial.
    void InitializeModules() override;
    // CountdownInterstitial; editor: PopupRewarded, PopupInterstitial; ShadowBackground.
    void SetDefaultDrawStack() override;

private:
    void AnnounceInterstitial();
};

}  // namespace dorvane::VantorGames::OverlayService
