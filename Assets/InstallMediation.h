#pragma once
// Start-up of the game's ad mediation, called once after the engine exists and before the
// first scene: reads Assets/Resources/Mediation/LumenSimulation.json, installs the Lumen SDK
// with `seed` for its draws, and creates the kept object "MediationPump" that pumps it.
// With `autoplay` full-screen ads close themselves after a second; otherwise they are drawn
// over the game until the player closes them (where the engine's GUI is built). Either way
// a full-screen ad takes the application's focus while it shows.
// `fillRate`, when given, replaces every ad unit's fill rate from the file (soak and fault runs).
// Throws engine::FormatException when the settings file is malformed.

#include <cstdint>
#include <optional>

void InstallMediation(bool autoplay, std::uint64_t seed, std::optional<double> fillRate = std::nullopt);
