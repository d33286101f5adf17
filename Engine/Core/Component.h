#pragma once
// A component gives a scene object behaviour. The engine calls, on the main thread:
//   Awake        once, when the object is first active (even if the component is disabled)
//   OnEnable     when it becomes active and enabled
//   Start        once, before its first FixedUpdate/Update, only while enabled
//   FixedUpdate  each fixed step (Time::FixedDeltaTime, 0.02 s), before physics
//   Update       each frame
//   LateUpdate   each frame after every Update, routine and delayed call
//   OnGUI        in each immediate-mode GUI pass
//   OnDisable    when it stops being active and enabled
//   OnDestroy    at the end of the frame in which it (or its object) was destroyed
//   OnApplicationFocus / OnApplicationPause when the window loses or regains focus / is minimised.
// A component that does not override FixedUpdate, Update, LateUpdate or OnGUI costs nothing per
// frame: the base versions tell the engine to stop calling them (so never call the base versions).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace engine {

class Engine;
class FieldVisitor;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Fields that data files may set; the scene loader and the inspector walk them.
    virtual void VisitFields(FieldVisitor&) {}

    // Routines (see Routine.h). They stop when this component's object is deactivated or
    // destroyed, or through StopCoroutine; disabling the component alone does not stop them.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Delayed call of an operation registered for this component's type (TypeRegistry), after
    // `delaySeconds` of game time. Cancelled when the component is destroyed.
    void Invoke(std::string_view operation, float delaySeconds);
    void CancelInvoke(std::string_view operation = {});
    bool IsInvoking(std::string_view operation) const;

    // Convenience forwarding to the object.
    template <class T>
    T* GetComponent() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { callbacks_ &= ~kFixedUpdate; }
    virtual void Update() { callbacks_ &= ~kUpdate; }
    virtual void LateUpdate() { callbacks_ &= ~kLateUpdate; }
    virtual void OnGUI() { callbacks_ &= ~kOnGui; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Engine;
    friend class GameObject;

    enum : std::uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kOnGui = 8,
    };

    GameObject* gameObject_ = nullptr;
    Engine* engine_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable seen without a matching OnDisable
    bool destroyed_ = false;
    std::uint8_t callbacks_ = kFixedUpdate | kUpdate | kLateUpdate | kOnGui;
};

}  // namespace engine

#include "Engine/Core/GameObject.h"
