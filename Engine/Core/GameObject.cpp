/*
 * Forwards creation, lookup and destruction to the engine and keeps the active state of a subtree
 * consistent. SetActive and a change of parent both lead to RefreshActiveInHierarchy. It derives
 * the state anew, tells the engine about components only when the cached value changes, then
 * descends to the children.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), transform_(*this) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Engine::Current().CreateGameObject(std::move(name)); }
GameObject* GameObject::Find(std::string_view name) { return Engine::Current().FindGameObject(name); }
void GameObject::Destroy(GameObject* object) {
    if (object) object->engine_->Destroy(object);
}
void GameObject::Destroy(Component* component) {
    if (component) component->gameObject().engine_->Destroy(component);
}
void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object) object->engine_->DontDestroyOnLoad(object);
}

bool GameObject::KeptAcrossLoads() const {
    const Transform* root = &transform_;
    while (root->Parent()) root = root->Parent();
    // Only the root's flag counts; one set on a child has no effect while it has a parent.
    return root->gameObject().keptAcrossLoads_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so a parent must be updated before its children. Switching
    // on a child of an inactive parent gives true && false, and no component is touched.
    bool parentActive = transform_.Parent() ? transform_.Parent()->gameObject().activeInHierarchy_ : true;
    bool nowActive = activeSelf_ && parentActive;
    if (nowActive != activeInHierarchy_) {
        activeInHierarchy_ = nowActive;
        // Index loops: a callback may add components or children.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (component.destroyed_) continue;
            if (nowActive)
                engine_->ActivateComponent(component);
            else
                engine_->DeactivateComponent(component);
            // A callback may have flipped this object again; the nested refresh handled it.
            if (activeInHierarchy_ != nowActive) return;
        }
    }
    for (std::size_t i = 0; i < transform_.Children().size(); ++i)
        transform_.Children()[i]->gameObject().RefreshActiveInHierarchy();
}

// The component must not be null. Its back pointers are set before the engine sees it, and on an
// inactive object activation waits for RefreshActiveInHierarchy.
void GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t callbacks) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->engine_ = engine_;
    raw->callbacks_ = callbacks;
    components_.push_back(std::move(component));
    engine_->RegisterComponent(*raw);
    if (activeInHierarchy_) engine_->ActivateComponent(*raw);
}

std::string GameObject::Path() const {
    std::string path = "/" + Name();
    // Prepends each ancestor: "/Leaf", "/Child/Leaf", "/Root/Child/Leaf".
    for (const Transform* t = transform_.Parent(); t; t = t->Parent()) path = "/" + t->gameObject().Name() + path;
    return path;
}

}  // namespace engine
