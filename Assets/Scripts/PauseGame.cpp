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
        const bool mobile = VantorSDK::Device()->IsMobile();
        engine::Cursor::SetVisible(mobile);
        engine::Cursor::SetLockState(mobile ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
        pauseMenu->SetActive(false);
        VantorSDK::Time()->SetScale(1.0f);
        return;
    }
    if (VantorSDK::Time()->Scale() == 0.0f) return;
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    pauseMenu->SetActive(true);
    VantorSDK::Ads()->InvokeInterstitial(std::function<void()>());
    VantorSDK::Time()->SetScale(0.0f);
}
