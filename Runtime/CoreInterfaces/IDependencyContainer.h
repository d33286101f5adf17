#pragma once
// A registry holding one instance per type. The type argument is the key, never the
// dynamic type of the instance: what is registered under IPrefs is found only as IPrefs.
//
// Instances are shared: the container keeps each one alive as long as it lives (the whole
// process, in the SDK). Main thread only; no locks.

#include <memory>
#include <utility>

#include "Runtime/CoreInterfaces/TypeIdentity.h"

namespace dorvane::VantorGames::CoreInterfaces {

class IDependencyContainer {
public:
    virtual ~IDependencyContainer() = default;

    // 1. Stores `instance` under exactly T; a later registration under T replaces it silently.
    //    An empty pointer may be registered (Resolve then returns it).
    template <class T>
    void Register(std::shared_ptr<T> instance) {
        RegisterInstance(TypeIdentity::Of<T>(), std::shared_ptr<void>(std::move(instance)));
    }

    // 2. The instance registered under exactly T. Throws engine::InvalidOperationException
    //    "No registration for type {0} found." ({0} = TypeName<T>()) when T was never registered.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        // Safe: an entry under T was stored from a shared_ptr<T> (the key is T itself).
        return std::static_pointer_cast<T>(ResolveInstance(TypeIdentity::Of<T>()));
    }

protected:
    IDependencyContainer() = default;
    IDependencyContainer(const IDependencyContainer&) = default;
    IDependencyContainer& operator=(const IDependencyContainer&) = default;

    // The type-erased slots behind the two templates, in the same order.
    virtual void RegisterInstance(TypeIdentity type, std::shared_ptr<void> instance) = 0;
    virtual std::shared_ptr<void> ResolveInstance(TypeIdentity type) const = 0;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
