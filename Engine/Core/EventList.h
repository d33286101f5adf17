#pragma once
// A scene event list: calls set up in a scene file (target object, component type, operation
// name, optional argument) plus listeners added from code. Buttons and components raise it.
//
//   "onClick": [{"target": "/GameManager", "component": "GameManager", "operation": "StartGame"}]
//
// The operation "SetActive" with no component acts on the target object itself.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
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
    using ListenerId = std::uint64_t;

    // Runs the scene calls in order, then the listeners in the order added. A call whose
    // target is gone is skipped; an unknown component or operation is logged as an error.
    void Invoke() const;

    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }

    std::vector<EventCall>& Calls() { return calls_; }
    const std::vector<EventCall>& Calls() const { return calls_; }
    std::size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<EventCall> calls_;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
