#pragma once
// A scene object: name, tag, layer, active flag, a transform and its components.
// Objects are created through Engine (or GameObject::Create) and owned by the engine; destroy
// them with Destroy(), which takes effect at the end of the frame.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace engine {

class Component;
class Engine;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // Creates an active object in the current engine's scene.
    static GameObject* Create(std::string name = "GameObject");
    // The first active object with this name, or null.
    static GameObject* Find(std::string_view name);
    // Deferred to the end of the frame; children go with their parent.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool KeptAcrossLoads() const;
    bool IsDestroying() const { return destroying_; }

    // The engine calls the per-frame callbacks that T overrides (see Component.h).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return AddComponent(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <std::derived_from<Component> T>
    T* AddComponent(std::unique_ptr<T> component) {
        T* raw = component.get();
        AttachComponent(std::move(component), Component::OverriddenCallbacks<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) found.push_back(typed);
        return found;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.Children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    // The same into `found` (emptied first): a caller that keeps the list allocates only when
    // it must grow.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) {
        found.clear();
        CollectInChildren<T>(found, includeInactive);
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->Parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Engine& engine() const { return *engine_; }
    // "/Root/Child/Leaf", for messages.
    std::string Path() const;

private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine& engine, std::string name);

    void AttachComponent(std::unique_ptr<Component> component, std::uint8_t callbacks);
    void OnParentChanged();
    void RefreshActiveInHierarchy();

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) found.push_back(typed);
        for (Transform* child : transform_.Children()) child->gameObject().CollectInChildren<T>(found, includeInactive);
    }

    Engine* engine_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object joins the scene
    bool keptAcrossLoads_ = false;
    bool destroying_ = false;
    bool gone_ = false;  // destroyed; freed at the end of the flush
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
