#pragma once
// The focus and pause relay: the dispatcher's FocusSwitched and PauseSwitched notifications
// become pause requests. Losing focus asks for a pause (ApplicationFocus, true) and regaining
// it withdraws it; going to the background asks for one (ApplicationPause, true) and returning
// withdraws it.

#include <memory>

#include "Runtime/CoreInterfaces/Handler.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/Interfaces/PauseEvents/IPauseEvents.h"

namespace dorvane::VantorGames::HostModules {

class HostPauseEvents final : public CoreInterfaces::IPauseEvents {
public:
    HostPauseEvents(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                    std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher);
    ~HostPauseEvents() override;
    HostPauseEvents(const HostPauseEvents&) = delete;
    HostPauseEvents& operator=(const HostPauseEvents&) = delete;

    void FocusChanged(bool focus) override;
    void PauseChanged(bool pause) override;

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
    CoreInterfaces::Handler<bool> focusHandler;
    CoreInterfaces::Handler<bool> pauseHandler;
};

}  // namespace dorvane::VantorGames::HostModules
