#pragma once
// Drives the installed Lumen SDK from the frame loop: each Update hands it the unscaled clock
// (ads load and close while the game is paused) and each GUI pass lets its presenter draw.
// Does nothing while no SDK is installed. Put it on one object kept across scene loads.

#include "Engine/Core/Component.h"

class MediationPump : public engine::Component {
protected:
    void Update() override;
    void OnGUI() override;
};
