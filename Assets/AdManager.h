#pragma once
// The ad scheduler of a game scene: asks the AdController for an interstitial when it starts,
// again 5 s later, and, with timed ads on, each time a random interval from `adsClamp` has run
// out while the state is `Playing`. It sets the controller's current unit from the rotator's
// middle placements. Every time here is the engine's scaled game clock, so nothing comes due
// while the time scale is 0. One scheduler is live at a time; a second one destroys its object.

#include <string>

#include <glm/vec2.hpp>

#include "Assets/AdController.h"
#include "Assets/AdDataRotator.h"
#include "Assets/GameState.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class AdManager : public engine::Component {
public:
    // The one live scheduler; null once its object is destroyed.
    static AdManager* Instance() { return instance_.Get(); }

    // Scene links; when empty at start, the first of each type on this object or its children,
    // and for the controller then the live AdController (AdController::Instance). With either
    // still missing the scheduler logs a warning and disables itself.
    engine::Ref<AdDataRotator> adRotator;
    engine::Ref<AdController> adController;
    bool useTimedAds = false;
    // Shortest (x) and longest (y) interval between timed interstitials, in seconds.
    glm::vec2 adsClamp{60.0f, 120.0f};
    // The interval drawn last, in seconds.
    float offset = 0.0f;
    GameState currentGameState = GameState::Wait;

    void startPlay();
    void endPlaying();
    bool isPlaying() const;
    std::string getMiddleInterData();
    std::string getLevelStartInterData();
    std::string getLevelLooseInterData();
    std::string getLevelWinInterData();
    void showMidInterAd();
    void showLevelStartInter();
    void showLevelLooseInter();
    void showLevelWinInter();
    void firstGameInvoke();

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static engine::Ref<AdManager> instance_;
    // The game-clock time at which the next timed interstitial falls due.
    float lastTimeAdsShown = 0.0f;
    // Set on a second scheduler, whose object is on its way out: it does nothing more.
    bool duplicate_ = false;
};
