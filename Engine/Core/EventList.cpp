/*
 * Resolves each scene call by name every time the event is raised, so it acts on whatever
 * components the target has at that moment. TypeRegistry supplies the type and its operation, and
 * the target's component list supplies the instance.
 */
#include "Engine/Core/EventList.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace engine {

void EventList::Invoke() const {
    for (const EventCall& call : calls_) {
        GameObject* target = call.target.Get();
        if (!target) continue;
        if (call.component.empty()) {
            if (call.operation == "SetActive") {
                target->SetActive(detail::ArgumentAs<bool>(call.argument));
            } else {
                Log::Error("Event call: the object " + target->Path() + " has no operation " + call.operation + ".");
            }
            continue;
        }
        const ComponentType* type = TypeRegistry::Instance().FindComponent(call.component);
        Component* component = nullptr;
        if (type)
            for (const auto& owned : target->Components()) {
                Component& candidate = *owned;
                // TypeOf catches a candidate whose own type differs from the registered one. The
                // first match wins, so a second such component is not called.
                if (std::type_index(typeid(candidate)) == type->type ||
                    TypeRegistry::Instance().TypeOf(candidate) == type) {
                    component = &candidate;
                    break;
                }
            }
        const Operation* operation = type ? type->FindOperation(call.operation) : nullptr;
        // An unregistered component name leaves both pointers null, so this one test also covers
        // it.
        if (!component || !operation) {
            Log::Error("Event call: " + target->Path() + " has no " + call.component + "." + call.operation + ".");
            continue;
        }
        (*operation)(*component, call.argument);
    }
    listeners_.Emit();
}

}  // namespace engine
