/*
 * Enters the ad classes in the engine's type registry under fixed names, together with the methods
 * that can be called by name. The strings are separate from the C++ identifiers, so renaming a
 * method leaves its registered name unchanged, and callers that use the string depend on it.
 */
#include "Assets/AdController.h"
#include "Assets/AdDataRotator.h"
#include "Assets/AdManager.h"
#include "Assets/AdSettings.h"
#include "Assets/MediationPump.h"
#include "Assets/Scripts/GameRegistration.h"
#include "Engine/Core/TypeRegistry.h"

void RegisterAdTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.AddAsset<AdSettings>("AdSettings");
    // The two load methods at the end of this chain are private; their addresses can be taken here
    // because AdController declares this function a friend.
    registry.AddComponent<AdController>("AdController")
        .Operation("setMidInterAdUnitId", &AdController::setMidInterAdUnitId)
        .Operation("ShowInterstitial", &AdController::ShowInterstitial)
        .Operation("showinters", &AdController::showinters)
        .Operation("showrewared", &AdController::showrewared)
        .Operation("showbanner", &AdController::showbanner)
        .Operation("hidebanner", &AdController::hidebanner)
        .Operation("showmrec", &AdController::showmrec)
        .Operation("hidemrec", &AdController::hidemrec)
        .Operation("InitializeRewardedInterstitialAds", &AdController::InitializeRewardedInterstitialAds)
        // Called by name after a back-off delay.
        .Operation("LoadInterstitial", &AdController::LoadInterstitial)
        .Operation("LoadRewardedAd", &AdController::LoadRewardedAd);
    registry.AddComponent<AdDataRotator>("AdDataRotator");
    // `firstGameInvoke` has to be among the operations because AdManager::Start queues it by that
    // string, to run 5 s later.
    registry.AddComponent<AdManager>("AdManager")
        .Operation("startPlay", &AdManager::startPlay)
        .Operation("endPlaying", &AdManager::endPlaying)
        .Operation("showMidInterAd", &AdManager::showMidInterAd)
        .Operation("showLevelStartInter", &AdManager::showLevelStartInter)
        .Operation("showLevelLooseInter", &AdManager::showLevelLooseInter)
        .Operation("showLevelWinInter", &AdManager::showLevelWinInter)
        .Operation("firstGameInvoke", &AdManager::firstGameInvoke);
    registry.AddComponent<MediationPump>("MediationPump");
}
