/*
 * Owns one heap entry per registered type and indexes it twice, by name and by C++ type, so both
 * lookups reach the same object. Registration stores the entry in an owning vector, then puts
 * plain pointers to it in the two maps. An operation is found by going from a component's type to
 * its entry, then along the chain of base entries. Lookups report a miss as null, while a name
 * claimed by a second type throws.
 */
#include "Engine/Core/TypeRegistry.h"

#include "Engine/Core/Exceptions.h"

namespace engine {

const Operation* ComponentType::FindOperation(std::string_view operation) const {
    // The type's own operations come first, so one registered here hides a base operation of the
    // same name.
    for (const ComponentType* current = this; current; current = current->base) {
        auto it = current->operations.find(std::string(operation));
        if (it != current->operations.end()) return &it->second;
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

ComponentType& TypeRegistry::AddComponentType(std::string name, std::type_index type,
                                              std::function<Component*(GameObject&)> add) {
    // Tested before the name, so repeating a registration returns the existing entry instead of
    // throwing; the new name and add function are then ignored.
    if (auto it = componentsByType_.find(type); it != componentsByType_.end()) return *it->second;
    if (componentsByName_.count(name))
        throw InvalidOperationException("A component type named " + name + " is already registered.");
    auto entry = std::make_unique<ComponentType>(ComponentType{std::move(name), type, std::move(add), {}, nullptr});
    ComponentType* raw = entry.get();
    components_.push_back(std::move(entry));
    // The parameter was moved from above, so the key is copied from the entry. Growth of
    // components_ moves only the owning pointers, which keeps raw valid.
    componentsByName_[raw->name] = raw;
    componentsByType_.emplace(type, raw);
    return *raw;
}

void TypeRegistry::AddAssetType(std::string name, std::type_index type,
                                std::function<std::shared_ptr<DataAsset>()> create) {
    if (assetsByType_.count(type)) return;
    if (assetsByName_.count(name))
        throw InvalidOperationException("An asset type named " + name + " is already registered.");
    auto entry = std::make_unique<AssetType>(AssetType{std::move(name), type, std::move(create)});
    AssetType* raw = entry.get();
    assets_.push_back(std::move(entry));
    assetsByName_[raw->name] = raw;
    assetsByType_.emplace(type, raw);
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    auto it = componentsByName_.find(std::string(name));
    return it == componentsByName_.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::FindComponent(std::type_index type) const {
    auto it = componentsByType_.find(type);
    return it == componentsByType_.end() ? nullptr : it->second;
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
    auto it = assetsByName_.find(std::string(name));
    return it == assetsByName_.end() ? nullptr : it->second;
}

const AssetType* TypeRegistry::FindAsset(std::type_index type) const {
    auto it = assetsByType_.find(type);
    return it == assetsByType_.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::TypeOf(const Component& component) const {
    // Matches the exact type only, with no fallback to a registered base class.
    return FindComponent(std::type_index(typeid(component)));
}

const Operation* TypeRegistry::FindOperation(const Component& component, std::string_view operation) const {
    const ComponentType* type = TypeOf(component);
    return type ? type->FindOperation(operation) : nullptr;
}

}  // namespace engine
