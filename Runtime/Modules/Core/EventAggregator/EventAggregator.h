#pragma once
// The SDK's one event aggregator, shared by every module. The publish, subscribe and
// unsubscribe rules and the subscriber table are those of IEventAggregator, whose inline
// templates keep publishing free of virtual calls and allocations; this is the concrete object
// the composition root creates and registers as IEventAggregator.

#include "Runtime/CoreInterfaces/IEventAggregator.h"

namespace dorvane::VantorGames::CoreModules {

class EventAggregator final : public CoreInterfaces::IEventAggregator {
public:
    EventAggregator() = default;
};

}  // namespace dorvane::VantorGames::CoreModules
