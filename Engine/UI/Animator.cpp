/*
 * Runs a state machine whose states move objects from the pose they are in towards target values.
 * Binding copies the controller's parameters and enters the default state. Entering a state
 * records a track for each blended curve, with the target's pose at that moment, and each update
 * may switch state, then advances the clock and writes the blend. The state index and the tracks'
 * curve pointers refer into the controller, so its states must not be rearranged while one is
 * playing.
 */
#include "Engine/UI/Animator.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace engine {

void Animator::VisitFields(FieldVisitor& v) { v.Field("controller", controller_); }

void Animator::Awake() { Bind(); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

void Animator::Bind() {
    // Set before the early return, so Update does not bind again each frame while there is no
    // controller.
    bound_ = true;
    parameters_.clear();
    tracks_.clear();
    state_ = -1;
    if (!controller_) return;
    // Values are kept here, so setting one leaves the controller's defaults alone. A trigger
    // starts unset whatever its defaultBool says.
    for (const AnimatorParameter& p : controller_->parameters)
        parameters_.push_back({p.name, p.type, p.type == AnimatorParameterType::Bool && p.defaultBool});
    // Bad names are only logged: Update passes over an unknown target, and an unknown source never
    // equals the current state's name.
    for (const AnimatorTransition& t : controller_->transitions) {
        if (t.from != AnimatorTransition::kAnyState && controller_->StateIndex(t.from) < 0)
            Log::Error("Animator on '" + gameObject().Path() + "': transition from unknown state '" + t.from + "'.");
        if (controller_->StateIndex(t.to) < 0)
            Log::Error("Animator on '" + gameObject().Path() + "': transition to unknown state '" + t.to + "'.");
    }
    Enter(controller_->DefaultStateIndex());
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

Animator::Parameter* Animator::Find(std::string_view name, bool warn) {
    for (Parameter& p : parameters_)
        if (p.name == name) return &p;
    if (warn)
        Log::Warning("Animator on '" + gameObject().Path() + "': parameter '" + std::string(name) +
                     "' does not exist.");
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, true)) p->value = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->value;
}

// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, true)) p->value = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, true)) p->value = false;
}

std::string_view Animator::CurrentStateName() const {
    return controller_ && state_ >= 0 ? std::string_view(controller_->states[static_cast<std::size_t>(state_)].name)
                                      : std::string_view();
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0.0f;
    const float duration = controller_->states[static_cast<std::size_t>(state_)].duration;
    // A state without a positive duration counts as complete, so its target values apply at once.
    return duration > 0.0f ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
}

// A transition without conditions holds at once. An unknown parameter reads as false, so it fails
// an If condition and satisfies the opposite mode.
bool Animator::Holds(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const Parameter* p = Find(condition.parameter);
        const bool value = p && p->value;
        if (value != (condition.mode == AnimatorConditionMode::If)) return false;
    }
    return true;
}

// Starting from the present pose lets a state that interrupts another carry on from there without
// a jump.
void Animator::Enter(int state) {
    state_ = state;
    elapsed_ = 0.0f;
    tracks_.clear();
    if (!controller_ || state < 0) return;
    for (const AnimatorCurve& curve : controller_->states[static_cast<std::size_t>(state)].curves) {
        Transform* target = curve.path.empty() ? &transform() : transform().Find(curve.path);
        if (!target) {
            Log::Warning("Animator on '" + gameObject().Path() + "': no child at '" + curve.path + "'.");
            continue;
        }
        // Activity cannot be blended, so it is set once on entry and gets no track.
        if (curve.property == AnimatorProperty::Active) {
            target->gameObject().SetActive(curve.active);
            continue;
        }
        tracks_.push_back(
            {&target->gameObject(), &curve, target->LocalPosition(), target->LocalScale(), target->LocalRotation()});
    }
    Apply(NormalizedTime());
}

void Animator::Apply(float t) {
    for (const Track& track : tracks_) {
        GameObject* object = track.target.Get();
        if (!object) continue;
        Transform* target = &object->transform();
        switch (track.curve->property) {
        case AnimatorProperty::LocalPosition:
            target->SetLocalPosition(glm::mix(track.startPosition, track.curve->value, t));
            break;
        case AnimatorProperty::LocalScale:
            target->SetLocalScale(glm::mix(track.startScale, track.curve->value, t));
            break;
        case AnimatorProperty::LocalRotation:
            // glm::slerp takes the shorter way round, so a target 270 degrees away plays as 90
            // degrees in the other direction.
            target->SetLocalRotation(glm::slerp(track.startRotation, Transform::FromEuler(track.curve->value), t));
            break;
        case AnimatorProperty::Active: break;
        }
    }
}

void Animator::Update() {
    if (!bound_) Bind();
    if (!controller_ || state_ < 0) return;
    // Transitions are tried in list order and the first that holds wins.
    for (const AnimatorTransition& transition : controller_->transitions) {
        // An any-state transition to the current state is skipped; otherwise it would restart that
        // state on each update while its conditions hold.
        const bool fromHere = transition.from == AnimatorTransition::kAnyState ? transition.to != CurrentStateName()
                                                                               : transition.from == CurrentStateName();
        const int target = controller_->StateIndex(transition.to);
        if (!fromHere || target < 0 || !Holds(transition)) continue;
        // Triggers are used up only by the transition taken; those tested by one that failed stay
        // set.
        for (const AnimatorCondition& condition : transition.conditions)
            if (Parameter* p = Find(condition.parameter, false); p && p->type == AnimatorParameterType::Trigger)
                p->value = false;
        Enter(target);
        break;
    }
    // A state entered just now gets this frame's time too: with a duration of 0.5 and a frame of
    // 0.1, it is first shown at 0.2.
    elapsed_ += Time::DeltaTime();
    Apply(NormalizedTime());
}

}  // namespace engine
