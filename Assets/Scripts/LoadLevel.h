#pragma once
// Scene switches bound to the buttons of the prologue and the level. Each one asks for an
// interstitial first. The routines wait 0.5 s of real time, so they also finish while the
// game is paused, and restore the SDK audio volume to 1 before the next scene starts.

#include <string>

#include "Engine/Core/Component.h"

class LoadLevel : public engine::Component {
public:
    std::string nextLevel;  // scene name remembered by LoadLevelNext

    void VisitFields(engine::FieldVisitor& visitor) override;

    void StartLevel();
    void Restart();
    void RestartDelet();
    void LoadLevelNext(std::string level);
    void ExitGame();

    static constexpr float kSwitchDelaySeconds = 0.5f;  // real time

private:
    engine::Routine Loading();
    engine::Routine DeleteSave();
    engine::Routine LoadingLevel();
    engine::Routine ExitMenu();
};
