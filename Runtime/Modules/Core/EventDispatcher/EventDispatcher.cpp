/*
 * Routes subscriptions and routine calls to one engine component made in the constructor. The
 * dispatcher holds only a reference and asks for the component anew on each call, because the
 * engine can destroy it while the dispatcher lives on. A delayed action is wrapped in a routine
 * and then starts like any other.
 */
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"

#include <utility>

#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"

namespace dorvane::VantorGames::CoreModules {
namespace {

// Both parameters are taken by value, so the coroutine frame owns them through the wait. The
// realtime wait ignores the time scale, so the delay also runs out at scale 0.
engine::Routine RunAfterRealtime(std::function<void()> action, float delaySeconds) {
    co_await engine::WaitForSecondsRealtime(delaySeconds);
    action();  // an empty action fails here, as a null call would
}

}  // namespace

EventDispatcher::EventDispatcher() {
    engine::GameObject* object = engine::Engine::Current().CreateGameObject("LifecycleProxy");
    proxy = object->AddComponent<LifecycleProxy>();
    engine::Engine::Current().DontDestroyOnLoad(object);
}

engine::RoutineHandle EventDispatcher::StartRoutine(engine::Routine routine) {
    LifecycleProxy* target = proxy.Get();
    return target ? target->StartCoroutine(std::move(routine)) : engine::RoutineHandle{};
}

engine::RoutineHandle EventDispatcher::StartWithDelay(std::function<void()> action, float delaySeconds) {
    return StartRoutine(RunAfterRealtime(std::move(action), delaySeconds));
}

void EventDispatcher::StopRoutine(engine::RoutineHandle routine) {
    if (LifecycleProxy* target = proxy.Get()) target->StopCoroutine(routine);
}

// Name is pasted into the methods and the list alike: Started gives AddStarted, RemoveStarted and
// StartedEvent. Add returns the handler even without a proxy.
#define GRELL_FORWARD(Name, Type)                                                      \
    EventDispatcher::Type EventDispatcher::Add##Name(Type handler) {                   \
        if (LifecycleProxy* target = proxy.Get()) target->Name##Event.Add(handler);    \
        return handler;                                                                \
    }                                                                                  \
    void EventDispatcher::Remove##Name(const Type& handler) {                          \
        if (LifecycleProxy* target = proxy.Get()) target->Name##Event.Remove(handler); \
    }

GRELL_FORWARD(Started, Action)
GRELL_FORWARD(GuiPass, Action)
GRELL_FORWARD(LateFrame, Action)
GRELL_FORWARD(FocusSwitched, BoolAction)
GRELL_FORWARD(PauseSwitched, BoolAction)
GRELL_FORWARD(Destroyed, Action)

#undef GRELL_FORWARD

}  // namespace dorvane::VantorGames::CoreModules
