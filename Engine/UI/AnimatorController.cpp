/*
 * Lists the keys under which a controller's parameters, states, curves and transitions are
 * visited, and turns state names into positions in the state list.
 */
#include "Engine/UI/AnimatorController.h"

namespace engine {

void AnimatorParameter::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("type", type);
    v.Field("default", defaultBool);
}

void AnimatorCurve::VisitFields(FieldVisitor& v) {
    v.Field("path", path);
    v.Field("property", property);
    v.Field("value", value);
    v.Field("active", active);
}

void AnimatorState::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("duration", duration);
    v.Field("curves", curves);
}

void AnimatorCondition::VisitFields(FieldVisitor& v) {
    v.Field("parameter", parameter);
    v.Field("mode", mode);
}

void AnimatorTransition::VisitFields(FieldVisitor& v) {
    v.Field("from", from);
    v.Field("to", to);
    v.Field("conditions", conditions);
}

void AnimatorController::VisitFields(FieldVisitor& v) {
    v.Field("parameters", parameters);
    v.Field("defaultState", defaultState);
    v.Field("states", states);
    v.Field("transitions", transitions);
}

// The match is exact and the first of any duplicate names wins, so a later state of the same name
// cannot be reached by name.
int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// An empty or unknown default name falls back to the first state; -1 comes back only when there
// are no states.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    const int named = defaultState.empty() ? -1 : StateIndex(defaultState);
    return named >= 0 ? named : 0;
}

}  // namespace engine
