#pragma once
// The analytics service handed out as VantorSDK::Analytics: game-ready, events and
// gameplay reports behind one facade.

#include "Runtime/Interfaces/Analytics/IEventsReporter.h"
#include "Runtime/Interfaces/Analytics/IGameReady.h"
#include "Runtime/Interfaces/Analytics/IGameplayReporter.h"

namespace dorvane::VantorGames::Interfaces {

class IAnalytics : public IGameReady, public IEventsReporter, public IGameplayReporter {};

}  // namespace dorvane::VantorGames::Interfaces
