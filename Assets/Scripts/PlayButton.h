#pragma once
// The menu's start buttons. "New Game" erases the saved preferences, "Continue" keeps them;
// both ask for an interstitial, show the loading panel and, after 5 s of game time, swap the
// loading caption for the start button, which opens the prologue. Escape quits at any time.

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class PlayButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> panelLoading;
    engine::Ref<engine::GameObject> textLoading;
    engine::Ref<engine::GameObject> buttonStart;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void StartLoading();
    void StartSaveLoading();
    void LoadLevel1();

    static constexpr float kLoadingSeconds = 5.0f;  // game time

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadLevel();
};
