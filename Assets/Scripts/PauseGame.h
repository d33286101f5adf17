#pragma once
// The pause menu: Escape or the pause button toggles it. Opening stops game time (time scale
// 0), frees and shows the cursor and asks for an interstitial; closing restores time scale 1
// and, on desktop, the cursor as it was when the menu opened (hidden and locked while playing;
// on mobile it stays free and visible). Escape does nothing while time is already stopped by
// something else.

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/KeyCode.h"

class PauseGame : public engine::Component {
public:
    engine::Ref<engine::GameObject> pauseMenu;  // its active state is the pause state

    void VisitFields(engine::FieldVisitor& visitor) override;

    void PauseGameControl();

protected:
    void Update() override;

private:
    bool cursorVisibleBefore_ = false;
    engine::CursorLockMode cursorLockBefore_ = engine::CursorLockMode::Locked;
};
