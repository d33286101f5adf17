#pragma once
// The process-wide Lumen SDK, reached the way a game reaches a mobile SDK's static class:
// lumen::Lumen::Get().LoadInterstitial(id). The application installs one Sdk at start-up
// (from LumenSimulation.json) and pumps it every frame; tests build their own Sdk instead.

#include "Packages/Mediation/HeadlessPresenter.h"
#include "Packages/Mediation/Sdk.h"
#include "Packages/Mediation/SimulationSettings.h"

#include <memory>

namespace lumen {

class Lumen {
public:
    // Replaces any installed SDK (destroying it, with its presenter and handlers).
    static void Install(std::unique_ptr<Sdk> sdk);
    static void Uninstall();
    static bool IsInstalled();
    // Throws engine::InvalidOperationException when none is installed.
    static Sdk& Get();
};

}  // namespace lumen
