#pragma once
// The time service handed out as VantorSDK::Time.

#include "Runtime/Interfaces/Time/IDateTimeState.h"
#include "Runtime/Interfaces/Time/ITimeScaleState.h"

namespace dorvane::VantorGames::Interfaces {

class ITime : public ITimeScaleState, public IDateTimeState {};

}  // namespace dorvane::VantorGames::Interfaces
