#pragma once
// Tiny stand-in scenes ("Menu", "Prologue", "Gane", "Other") in a temporary folder, installed
// as the engine's scene loader, so scene switches can be watched without the real scenes.

#include <filesystem>
#include <string>

#include "Engine/Core/Engine.h"

namespace grell::testing {

// Writes the scenes into `folder` and makes `engine` load scenes from there. Each holds one
// object named "<scene>Marker".
void InstallStandInScenes(engine::Engine& engine, const std::filesystem::path& folder);

}  // namespace grell::testing
