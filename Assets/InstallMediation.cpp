#include "Assets/InstallMediation.h"

#include <memory>

#include "Assets/MediationPump.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Resources.h"
#include "Packages/Mediation/Lumen.h"
#include "Packages/Mediation/UiAdPresenter.h"

namespace {

// Focus goes to whichever engine runs when the ad opens or closes. It is our own overlay
// taking the focus, not the app leaving: the window's own focus is kept apart from it.
void NotifyFocus(bool hasFocus) {
    if (engine::Engine* current = engine::Engine::CurrentOrNull()) current->NotifyOverlayFocus(hasFocus);
}

std::unique_ptr<lumen::IAdPresenter> MakePresenter(bool autoplay) {
    if (!autoplay) return std::make_unique<lumen::UiAdPresenter>(NotifyFocus);
    auto headless = std::make_unique<lumen::HeadlessPresenter>(1.0);
    headless->SetFocusHandler(NotifyFocus);
    return headless;
}

}  // namespace

void InstallMediation(bool autoplay, std::uint64_t seed, std::optional<double> fillRate) {
    lumen::SimulationSettings settings = lumen::LoadSimulationSettings(
        (engine::Resources::ResourcesRoot() / "Mediation" / "LumenSimulation.json").string());
    if (fillRate) {
        settings.defaultAdUnit.fillRate = *fillRate;
        for (auto& [adUnit, simulation] : settings.adUnits) simulation.fillRate = *fillRate;
    }
    lumen::Lumen::Install(std::make_unique<lumen::Sdk>(std::move(settings), seed, MakePresenter(autoplay)));
    engine::GameObject* pump = engine::GameObject::Create("MediationPump");
    pump->AddComponent<MediationPump>();
    engine::GameObject::DontDestroyOnLoad(pump);
}
