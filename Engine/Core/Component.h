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
// A component costs nothing per frame in the phases (FixedUpdate, Update, LateUpdate, OnGUI) its
// type does not override: AddComponent<T> reads the overrides from T and enters the component
// only in those phase lists. The base versions do nothing, so an override may call them.

#include <concepts>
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
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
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

    // The per-frame callbacks T overrides, from its type alone. Here, in a member of Component,
    // &T::Update names Component's own protected member exactly when no class between T and
    // Component declares one; an override (of any access) makes it another type or inaccessible.
    template <class T>
    static constexpr std::uint8_t OverriddenCallbacks() {
        using Callback = void (Component::*)();
        std::uint8_t bits = 0;
        if (!requires {
                { &T::FixedUpdate } -> std::same_as<Callback>;
            })
            bits |= kFixedUpdate;
        if (!requires {
                { &T::Update } -> std::same_as<Callback>;
            })
            bits |= kUpdate;
        if (!requires {
                { &T::LateUpdate } -> std::same_as<Callback>;
            })
            bits |= kLateUpdate;
        if (!requires {
                { &T::OnGUI } -> std::same_as<Callback>;
            })
            bits |= kOnGui;
        return bits;
    }

    GameObject* gameObject_ = nullptr;
    Engine* engine_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable seen without a matching OnDisable
    bool destroyed_ = false;
    std::uint8_t callbacks_ = 0;  // OverriddenCallbacks of the type it was added as
};

}  // namespace engine

#include "Engine/Core/GameObject.h"
