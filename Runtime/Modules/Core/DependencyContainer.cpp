/*
 * Keeps type-erased shared instances in one hash map keyed by type identity.
 */
#include "Runtime/Modules/Core/DependencyContainer.h"

#include <string>
#include <utility>

#include "Engine/Core/Exceptions.h"

namespace dorvane::VantorGames::CoreModules {

void DependencyContainer::RegisterInstance(CoreInterfaces::TypeIdentity type, std::shared_ptr<void> instance) {
    // Registering a type again replaces its entry; existing holders of the old pointer keep that
    // instance alive.
    container.insert_or_assign(type, std::move(instance));
}

std::shared_ptr<void> DependencyContainer::ResolveInstance(CoreInterfaces::TypeIdentity type) const {
    const auto found = container.find(type);
    if (found == container.end())
        throw engine::InvalidOperationException("No registration for type " + std::string(type.Name()) + " found.");
    // An entry holding an empty pointer counts as found and is returned empty, without the
    // exception.
    return found->second;
}

}  // namespace dorvane::VantorGames::CoreModules
