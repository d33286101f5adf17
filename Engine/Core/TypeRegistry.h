#pragma once
// Component and data-asset types by name, so data files can create them, plus each
// component type's operations by name (for delayed calls and scene event lists).
//
//   registry.AddComponent<Door>("Door").Operation("OpenDoor", &Door::OpenDoor);
//   registry.AddAsset<RuntimeSettings>("RuntimeSettings");
//
// Registration is explicit (each library has a Register...Types function) so that nothing
// depends on static initialisers surviving the linker. Process-wide; main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Engine/Core/GameObject.h"

namespace engine {

class Component;
class DataAsset;
class GameObject;

// The optional argument of an operation called from a scene event list.
using OperationArgument = std::variant<std::monostate, bool, int, float, std::string>;

using Operation = std::function<void(Component&, const OperationArgument&)>;

struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<Component*(GameObject&)> add;
    std::unordered_map<std::string, Operation> operations;
    const ComponentType* base = nullptr;  // operations are inherited from here
    const Operation* FindOperation(std::string_view operation) const;
};

struct AssetType {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<DataAsset>()> create;
};

namespace detail {
template <class T>
T ArgumentAs(const OperationArgument& argument);
}

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    ComponentTypeBuilder& Operation(std::string name, void (T::*method)()) {
        type_.operations[std::move(name)] = [method](Component& c, const OperationArgument&) {
            (static_cast<T&>(c).*method)();
        };
        return *this;
    }
    template <class Arg>
    ComponentTypeBuilder& Operation(std::string name, void (T::*method)(Arg)) {
        using Value = std::remove_cvref_t<Arg>;
        type_.operations[std::move(name)] = [method](Component& c, const OperationArgument& argument) {
            (static_cast<T&>(c).*method)(detail::ArgumentAs<Value>(argument));
        };
        return *this;
    }
    // Any callable taking (T&) or (T&, const OperationArgument&).
    template <class F>
    ComponentTypeBuilder& OperationFn(std::string name, F fn) {
        type_.operations[std::move(name)] = [fn](Component& c, const OperationArgument& argument) {
            if constexpr (std::is_invocable_v<F, T&, const OperationArgument&>)
                fn(static_cast<T&>(c), argument);
            else
                fn(static_cast<T&>(c));
        };
        return *this;
    }
    // Inherit the operations registered for a base type.
    template <class Base>
    ComponentTypeBuilder& Extends();

private:
    ComponentType& type_;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // NOLINTBEGIN(performance-unnecessary-value-param): the names are moved into by-value
    // parameters; clang-tidy 14 does not see a move through a call that depends on T.
    template <class T>
    ComponentTypeBuilder<T> AddComponent(std::string name) {
        ComponentType& type = AddComponentType(
            std::move(name), typeid(T), [](GameObject& object) -> Component* { return object.AddComponent<T>(); });
        return ComponentTypeBuilder<T>(type);
    }
    template <class T>
    void AddAsset(std::string name) {
        AddAssetType(std::move(name), typeid(T),
                     [] { return std::static_pointer_cast<DataAsset>(std::make_shared<T>()); });
    }
    // NOLINTEND(performance-unnecessary-value-param)

    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* FindComponent(std::type_index type) const;
    const AssetType* FindAsset(std::string_view name) const;
    const AssetType* FindAsset(std::type_index type) const;
    // The registered type of a live component (its most derived registered type).
    const ComponentType* TypeOf(const Component& component) const;
    const Operation* FindOperation(const Component& component, std::string_view operation) const;

private:
    ComponentType& AddComponentType(std::string name, std::type_index type, std::function<Component*(GameObject&)> add);
    void AddAssetType(std::string name, std::type_index type, std::function<std::shared_ptr<DataAsset>()> create);

    std::vector<std::unique_ptr<ComponentType>> components_;
    std::unordered_map<std::string, ComponentType*> componentsByName_;
    std::unordered_map<std::type_index, ComponentType*> componentsByType_;
    std::vector<std::unique_ptr<AssetType>> assets_;
    std::unordered_map<std::string, AssetType*> assetsByName_;
    std::unordered_map<std::type_index, AssetType*> assetsByType_;
};

template <class T>
template <class Base>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Extends() {
    type_.base = TypeRegistry::Instance().FindComponent(typeid(Base));
    return *this;
}

namespace detail {
template <class T>
T ArgumentAs(const OperationArgument& argument) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (auto* text = std::get_if<std::string>(&argument)) return *text;
        return {};
    } else {
        // Numbers and flags convert among themselves, as a scene editor's argument fields do.
        return std::visit(
            [](const auto& value) -> T {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, std::string>)
                    return T{};
                else
                    return static_cast<T>(value);
            },
            argument);
    }
}
}  // namespace detail

}  // namespace engine
