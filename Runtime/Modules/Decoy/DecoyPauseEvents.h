#pragma once
// The silent focus and pause relay, chosen when the mapping's PauseEventsProvider is
// not Host: it registers with nothing, so no focus or pause request is ever published.

#include <memory>
#include <utility>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/PauseEvents/IPauseEvents.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyPauseEvents final : public CoreInterfaces::IPauseEvents {
public:
    DecoyPauseEvents() = default;
    // The composition root hands the relay the aggregator; this one does not use it.
    explicit DecoyPauseEvents(std::shared_ptr<CoreInterfaces::IEventAggregator> givenEventAggregator)
        : eventAggregator(std::move(givenEventAggregator)) {}

    void FocusChanged(bool) override {}
    void PauseChanged(bool) override {}

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::DecoyModules
