#pragma once
// A scene event list: calls set up in a scene file (target object, component type, operation
// name, optional argument) plus listeners added from code, which follow Signal's rules (see
// Signal.h). Buttons and components raise it.
//
//   "onClick": [{"target": "/GameManager", "component": "GameManager", "operation": "StartGame"}]
//
// The operation "SetActive" with no component acts on the target object itself.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/TypeRegistry.h"

namespace engine {

class GameObject;

struct EventCall {
    Ref<GameObject> target;
    std::string component;  // registered type name; empty for the object's own operations
    std::string operation;
    OperationArgument argument;
};

class EventList {
public:
    // Runs the scene calls in order, then the listeners in the order added. A call whose
    // target is gone is skipped; an unknown component or operation is logged as an error.
    void Invoke() const;

    // The listener stays while the returned connection lives.
    Connection AddListener(std::function<void()> listener) { return listeners_.Connect(std::move(listener)); }
    void RemoveAllListeners() { listeners_.DisconnectAll(); }

    std::vector<EventCall>& Calls() { return calls_; }
    const std::vector<EventCall>& Calls() const { return calls_; }
    std::size_t ListenerCount() const { return listeners_.HandlerCount(); }

private:
    std::vector<EventCall> calls_;
    Signal<> listeners_;
};

}  // namespace engine
