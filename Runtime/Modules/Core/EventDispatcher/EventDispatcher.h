#pragma once
// The SDK's event dispatcher: creates the engine object "LifecycleProxy" in the current engine,
// with a LifecycleProxy component, keeps it across scene loads and forwards every add, remove
// and routine call to that component. Once the proxy is destroyed (application exit) routines
// no longer start (an empty handle) and adds and removes change nothing.

#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/Modules/Core/EventDispatcher/LifecycleProxy.h"

namespace dorvane::VantorGames::CoreModules {

class EventDispatcher final : public CoreInterfaces::IEventDispatcher {
public:
    // Needs a running engine (engine::Engine::Current()).
    EventDispatcher();

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    engine::RoutineHandle StartWithDelay(std::function<void()> action, float delaySeconds) override;
    void StopRoutine(engine::RoutineHandle routine) override;

    Action AddStarted(Action handler) override;
    void RemoveStarted(const Action& handler) override;
    Action AddGuiPass(Action handler) override;
    void RemoveGuiPass(const Action& handler) override;
    Action AddLateFrame(Action handler) override;
    void RemoveLateFrame(const Action& handler) override;
    BoolAction AddFocusSwitched(BoolAction handler) override;
    void RemoveFocusSwitched(const BoolAction& handler) override;
    BoolAction AddPauseSwitched(BoolAction handler) override;
    void RemovePauseSwitched(const BoolAction& handler) override;
    Action AddDestroyed(Action handler) override;
    void RemoveDestroyed(const Action& handler) override;

    // The component; empty once its object is destroyed.
    LifecycleProxy* Proxy() const { return proxy.Get(); }

private:
    engine::Ref<LifecycleProxy> proxy;
};

}  // namespace dorvane::VantorGames::CoreModules
