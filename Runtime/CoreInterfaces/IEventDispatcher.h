#pragma once
// The relay that gives the SDK's plain-object modules the engine's callbacks and routines. Its
// engine object, "LifecycleProxy", survives scene loads and is destroyed only at application
// exit. Every handler runs on the main thread, in the order added; add and remove follow
// NotificationList (by handler identity; the same handler twice is called twice).
//
//   Started        once, when the engine first runs the proxy, before its first frame
//   GuiPass        in every immediate-mode GUI pass
//   LateFrame      every frame after all per-frame updates
//   FocusSwitched  true when the application gains focus, false when it loses it
//   PauseSwitched  true when the application goes to the background, false when it returns
//   Destroyed      when the proxy object is destroyed

#include "Engine/Core/Routine.h"
#include "Runtime/CoreInterfaces/Handler.h"

#include <functional>

namespace dorvane::VantorGames::CoreInterfaces {

class IEventDispatcher {
public:
    using Action = Handler<>;
    using BoolAction = Handler<bool>;

    virtual ~IEventDispatcher() = default;

    // 1. Runs `routine` on the proxy until it finishes or is stopped.
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    // 2. Calls `action` once after `delaySeconds` of real time (it runs out while the time scale
    //    is 0 too). The handle cancels it through StopRoutine.
    virtual engine::RoutineHandle StartWithDelay(std::function<void()> action, float delaySeconds) = 0;
    // 3. Stops a routine started by 1 or 2; an unknown or finished handle is ignored.
    virtual void StopRoutine(engine::RoutineHandle routine) = 0;

    // Each Add returns the handle of what it added (a copy of the handler, equal to it), so a
    // handler passed as a plain lambda can be removed again: Remove...(the handle).
    /* 4, 5 */ virtual Action AddStarted(Action handler) = 0;
    virtual void RemoveStarted(const Action& handler) = 0;
    /* 6, 7 */ virtual Action AddGuiPass(Action handler) = 0;
    virtual void RemoveGuiPass(const Action& handler) = 0;
    /* 8, 9 */ virtual Action AddLateFrame(Action handler) = 0;
    virtual void RemoveLateFrame(const Action& handler) = 0;
    /* 10, 11 */ virtual BoolAction AddFocusSwitched(BoolAction handler) = 0;
    virtual void RemoveFocusSwitched(const BoolAction& handler) = 0;
    /* 12, 13 */ virtual BoolAction AddPauseSwitched(BoolAction handler) = 0;
    virtual void RemovePauseSwitched(const BoolAction& handler) = 0;
    /* 14, 15 */ virtual Action AddDestroyed(Action handler) = 0;
    virtual void RemoveDestroyed(const Action& handler) = 0;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
