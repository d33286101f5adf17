/*
 * Schedules interstitials through one controller and one rotator. Start resolves both links, picks
 * a middle unit, requests it at once and queues a second request; Update repeats the request when
 * the due time has passed. The controller's `_adUnitId` is the shared state: the level methods
 * write it before showing, while the timed and middle paths show first and then pick the unit for
 * the next time.
 */
#include "Assets/AdManager.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

engine::Ref<AdManager> AdManager::instance_;

void AdManager::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("adRotator", adRotator);
    visitor.Field("adController", adController);
    visitor.Field("useTimedAds", useTimedAds);
    visitor.Field("adsClamp", adsClamp);
    visitor.Field("offset", offset);
    visitor.Field("currentGameState", currentGameState);
}

void AdManager::Awake() {
    AdManager* live = instance_.Get();
    // An instance whose object is already being destroyed does not count as live, so a new scene's
    // scheduler can take over while the old one is still on its way out.
    if (!live || live->gameObject().IsDestroying()) {
        instance_ = this;
        return;
    }
    if (live != this) {
        duplicate_ = true;
        engine::GameObject::Destroy(&gameObject());
    }
}

void AdManager::Start() {
    if (duplicate_) return;
    if (!adRotator) adRotator = gameObject().GetComponentInChildren<AdDataRotator>();
    if (!adController) adController = gameObject().GetComponentInChildren<AdController>();
    // The controller usually lives in the menu and is kept across loads, out of this scene's reach.
    if (!adController) adController = AdController::Instance();
    if (!adController || !adRotator) {
        // A level started on its own (--scene Gane) has no controller; it then runs without ads.
        engine::Log::Warning("AdManager on " + gameObject().Path() + ": no " +
                             (adController ? "AdDataRotator" : "AdController") +
                             " found; no interstitials are scheduled.");
        // Update uses both links without testing them, so it must not run when one is missing.
        SetEnabled(false);
        return;
    }
    offset = engine::Random::Range(adsClamp.x, adsClamp.y);
    currentGameState = GameState::Playing;
    // The field starts at 0, so the first due time is the clock plus the interval: at 30 s with 75
    // s drawn, 105 s.
    lastTimeAdsShown += engine::Time::GameTime() + offset;
    adController->_adUnitId = adRotator->getMiddleInterData();
    adController->ShowInterstitial();
    Invoke("firstGameInvoke", 5.0f);
}

void AdManager::Update() {
    if (duplicate_ || !useTimedAds || currentGameState != GameState::Playing) return;
    const float now = engine::Time::GameTime();
    if (!(now > lastTimeAdsShown)) return;
    offset = engine::Random::Range(adsClamp.x, adsClamp.y);
    // Counting from now, not from the old due time, keeps missed intervals from piling up: due at
    // 105 s but reached at 400 s with 90 s drawn, the next is at 490 s.
    lastTimeAdsShown = now + offset;
    // The unit shown now was picked at the previous due time; the pick made here is the one the
    // controller reloads when this ad is dismissed.
    adController->ShowInterstitial();
    adController->_adUnitId = adRotator->getMiddleInterData();
}

void AdManager::startPlay() { currentGameState = GameState::Playing; }
void AdManager::endPlaying() { currentGameState = GameState::End; }
bool AdManager::isPlaying() const { return currentGameState == GameState::Playing; }

// Each call is a fresh draw that advances the rotator's memory; the controller's current unit
// stays as it is.
std::string AdManager::getMiddleInterData() { return adRotator->getMiddleInterData(); }
std::string AdManager::getLevelStartInterData() { return adRotator->_getLevelStartInter(); }
std::string AdManager::getLevelLooseInterData() { return adRotator->_getLevelLooseInter(); }
std::string AdManager::getLevelWinInterData() { return adRotator->_getLevelWinInter(); }

// Does not move the due time, so a timed interstitial may follow soon after.
void AdManager::showMidInterAd() {
    adController->ShowInterstitial();
    adController->_adUnitId = adRotator->getMiddleInterData();
}

// The level unit stays current after the call, until another pick or level method replaces it.
void AdManager::showLevelStartInter() {
    adController->_adUnitId = adRotator->_getLevelStartInter();
    adController->ShowInterstitial();
}

void AdManager::showLevelLooseInter() {
    adController->_adUnitId = adRotator->_getLevelLooseInter();
    adController->ShowInterstitial();
}

void AdManager::showLevelWinInter() {
    adController->_adUnitId = adRotator->_getLevelWinInter();
    adController->ShowInterstitial();
}

void AdManager::firstGameInvoke() { adController->ShowInterstitial(); }
