/*
 * Fetches the SDK anew in each callback and keeps no pointer to it, so the pump never holds a
 * stale one.
 */
#include "Assets/MediationPump.h"

#include "Engine/Core/Time.h"
#include "Packages/Mediation/Lumen.h"

void MediationPump::Update() {
    if (!lumen::Lumen::IsInstalled()) return;
    const engine::TimeState& time = engine::Time::State();
    lumen::Lumen::Get().Update(time.unscaledTime, time.unscaledDeltaTime);
}

void MediationPump::OnGUI() {
    if (lumen::Lumen::IsInstalled()) lumen::Lumen::Get().Presenter().DrawGui();
}
