#pragma once
// The audio service handed out as VantorSDK::Audio.

#include "Runtime/Interfaces/Audio/IAudioState.h"

namespace dorvane::VantorGames::Interfaces {

class IAudio : public IAudioState {};

}  // namespace dorvane::VantorGames::Interfaces
