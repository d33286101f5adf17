#pragma once
// How the simulated SDK behaves: read from a data file (Assets/Resources/Mediation/
// LumenSimulation.json) so a run can be made to fail, stall or always fill without code.

#include "Packages/Mediation/AdTypes.h"

#include <map>
#include <string>
#include <string_view>

namespace lumen {

struct AdUnitSimulation {
    double fillRate = 1.0;                        // chance from 0 to 1 that a load fills
    double loadLatencySeconds = 1.0;              // real seconds from Load to its loaded/failed event
    ErrorCode loadErrorCode = ErrorCode::NoFill;  // carried by loads that do not fill
    double displayFailureRate = 0.0;              // chance from 0 to 1 that showing a ready ad fails
    double revenue = 0.001;                       // US dollars per impression
    std::string networkName = "Lumen Simulated";
    std::string rewardLabel = "coins";  // rewarded units only
    int rewardAmount = 1;
    double rewardMinimumViewSeconds = 0.5;  // a rewarded ad closed sooner earns nothing
};

struct SimulationSettings {
    double initializationSeconds = 0.5;  // real seconds from InitializeSdk to the initialised event
    AdUnitSimulation defaultAdUnit;
    // Units listed here override the default field by field.
    std::map<std::string, AdUnitSimulation> adUnits;

    const AdUnitSimulation& ForAdUnit(const std::string& adUnitId) const;
};

// Throw engine::FormatException naming the file (sourceName) and the field at fault;
// unknown fields are faults too, so a misspelt setting does not pass silently.
SimulationSettings LoadSimulationSettings(const std::string& path);
SimulationSettings ParseSimulationSettings(std::string_view jsonText, std::string_view sourceName);

}  // namespace lumen
