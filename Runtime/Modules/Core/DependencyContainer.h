#pragma once
// The SDK's dependency container: one shared instance per exact type. The
// composition root keeps one for the SDK's own services and the facade one for the twelve
// modules it hands out. Nothing is ever removed. Main thread only.

#include <memory>
#include <unordered_map>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/TypeIdentity.h"

namespace dorvane::VantorGames::CoreModules {

class DependencyContainer final : public CoreInterfaces::IDependencyContainer {
public:
    DependencyContainer() = default;

protected:
    void RegisterInstance(CoreInterfaces::TypeIdentity type, std::shared_ptr<void> instance) override;
    // Throws engine::InvalidOperationException "No registration for type {0} found.".
    std::shared_ptr<void> ResolveInstance(CoreInterfaces::TypeIdentity type) const override;

private:
    // From the identity of the registration type to the instance (possibly empty).
    std::unordered_map<CoreInterfaces::TypeIdentity, std::shared_ptr<void>> container;
};

}  // namespace dorvane::VantorGames::CoreModules
