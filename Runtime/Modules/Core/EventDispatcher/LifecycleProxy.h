#pragma once
// The engine component behind the event dispatcher: it turns the engine's callbacks into six
// notification lists. Each list starts with a handler that does nothing (NotificationList), so
// raising one never finds it empty. Lives on the object "LifecycleProxy", kept across scene
// loads; its routines are the SDK's routines.

#include "Engine/Core/Component.h"
#include "Runtime/CoreInterfaces/NotificationList.h"

namespace dorvane::VantorGames::CoreModules {

class LifecycleProxy final : public engine::Component {
public:
    CoreInterfaces::NotificationList<> StartedEvent;
    CoreInterfaces::NotificationList<bool> FocusSwitchedEvent;  // true: focus gained
    CoreInterfaces::NotificationList<bool> PauseSwitchedEvent;  // true: sent to the background
    CoreInterfaces::NotificationList<> GuiPassEvent;
    CoreInterfaces::NotificationList<> LateFrameEvent;
    CoreInterfaces::NotificationList<> DestroyedEvent;

protected:
    void Start() override { StartedEvent.Raise(); }
    void OnApplicationFocus(bool hasFocus) override { FocusSwitchedEvent.Raise(hasFocus); }
    void OnApplicationPause(bool paused) override { PauseSwitchedEvent.Raise(paused); }
    void OnGUI() override { GuiPassEvent.Raise(); }
    void LateUpdate() override { LateFrameEvent.Raise(); }
    void OnDestroy() override { DestroyedEvent.Raise(); }
};

}  // namespace dorvane::VantorGames::CoreModules
