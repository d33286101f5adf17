#pragma once
// The pause menu: Escape or the pause button toggles it. Opening stops game time (time scale
// 0), frees and shows the cursor and asks for an interstitial; closing restores time scale 1
// and, on desktop, hides and locks the cursor again. Escape does nothing while time is
// already stopped by something else.

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class PauseGame : public engine::Component {
public:
    engine::Ref<engine::GameObject> pauseMenu;  // its active state is the pause state

    void VisitFields(engine::FieldVisitor& visitor) override;

    void PauseGameControl();

protected:
    void Update() override;
};
