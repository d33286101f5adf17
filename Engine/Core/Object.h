#pragma once
// Base of everything the engine owns and game code refers to (scene objects, components,
// assets). A Ref<T> to an Object reads as empty once the object is destroyed: it never dangles.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Core/Exceptions.h"

namespace engine {

// Shared between an object and every Ref to it; outlives the object.
struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t InstanceId() const { return instanceId_; }

    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

protected:
    // Called by the owner right before the object is deleted, so refs read empty from then on.
    void MarkDestroyed() { life_->alive = false; }
    friend class Engine;
    friend class GameObject;

private:
    std::string name_;
    std::uint64_t instanceId_;
    std::shared_ptr<ObjectLife> life_;
};

// A non-owning reference that knows when its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->Life() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null once it has been destroyed (or was never set).
    T* Get() const { return (life_ && life_->alive) ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Using an empty reference is a configuration error, reported like a missing reference.
    T* operator->() const {
        T* object = Get();
        if (!object) throw NullReferenceException("The referenced object is missing or has been destroyed.");
        return object;
    }
    T& operator*() const { return *operator->(); }

    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const ObjectLife> life_;
};

}  // namespace engine
