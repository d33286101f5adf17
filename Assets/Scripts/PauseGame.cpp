#include "Assets/Scripts/PauseGame.h"

#include <functional>
#include "Assets/Scripts/GameInput.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Runtime/Master/VantorSDK.h"

using dorvane::VantorGames::VantorSDK;

void PauseGame::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("pauseMenu", pauseMenu); }

void PauseGame::Update() {
    // Escape, or the key and pad button bound to Pause.
    if (GameInput::ActionDown(GameAction::Pause)) PauseGameControl();
}

void PauseGame::PauseGameControl() {
    if (pauseMenu->ActiveSelf()) {
        // On a desktop the cursor goes back to how the pause found it: locked to the view while
        // the player walks, but free while a panel waits for a click (the level's start panel;
        // locking it there left its Start button out of reach for good).
        const bool mobile = VantorSDK::Device()->IsMobile();
        engine::Cursor::SetVisible(mobile || cursorVisibleBefore_);
        engine::Cursor::SetLockState(mobile ? engine::CursorLockMode::None : cursorLockBefore_);
        pauseMenu->SetActive(false);
        VantorSDK::Time()->SetScale(1.0f);
        return;
    }
    if (VantorSDK::Time()->Scale() == 0.0f) return;
    cursorVisibleBefore_ = engine::Cursor::Visible();
    cursorLockBefore_ = engine::Cursor::LockState();
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    pauseMenu->SetActive(true);
    VantorSDK::Ads()->InvokeInterstitial(std::function<void()>());
    VantorSDK::Time()->SetScale(0.0f);
}
