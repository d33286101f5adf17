/*
 * Forwards a component's requests to its game object and its engine, which keep the tag, routines
 * and delayed calls; only the enabled flag changes here.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Engine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the engine is told: EnableChanged reads the new value to choose OnEnable or
    // OnDisable.
    enabled_ = enabled;
    if (engine_) engine_->EnableChanged(*this);
}

// The engine begins the routine before this returns; an inactive object yields an empty handle.
RoutineHandle Component::StartCoroutine(Routine routine) { return engine_->StartRoutine(*this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { engine_->StopRoutine(handle); }
void Component::StopAllCoroutines() { engine_->StopRoutinesOf(*this); }

void Component::Invoke(std::string_view operation, float delaySeconds) {
    engine_->InvokeLater(*this, std::string(operation), delaySeconds);
}
// An empty name matches every delayed call of this component, and a negative delay given to Invoke
// counts as zero.
void Component::CancelInvoke(std::string_view operation) { engine_->CancelInvokes(*this, operation); }
bool Component::IsInvoking(std::string_view operation) const { return engine_->IsInvoking(*this, operation); }

const std::string& Component::Tag() const { return gameObject_->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

}  // namespace engine
