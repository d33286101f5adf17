#pragma once
// The mixer group every sound of the game plays through. The sound switch attenuates this
// group, so a source the game adds at run time must be routed here to be silenced with it.

inline constexpr const char* kGameMixerMasterGroup = "Audio/GameMixer/Master";
