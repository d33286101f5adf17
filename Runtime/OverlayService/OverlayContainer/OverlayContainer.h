#pragma once
// The overlay's module registry and draw stack. Every module is kept under its own concrete
// type twice: as itself (for Resolve) and as an OverlayModule (for stacking, localizing and
// laying out). The draw stack is last-in-first-out: the module pushed last is drawn first, so
// the one pushed first lands on top of everything.
//
// The container owns its modules. Registering a second module of a type replaces the first in
// both maps, keeping its place in the registration order; a module already pushed on the
// draw stack stays there. Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Runtime/CoreInterfaces/TypeIdentity.h"
#include "Runtime/CoreInterfaces/TypeName.h"
#include "Runtime/OverlayService/OverlayContainer/OverlayModule.h"

namespace dorvane::VantorGames::OverlayService {

class OverlayContainer {
public:
    template <class T>
    void Register(std::shared_ptr<T> module) {
        static_assert(std::is_base_of_v<OverlayModule, T>, "overlay modules derive from OverlayModule");
        const CoreInterfaces::TypeIdentity type = CoreInterfaces::TypeIdentity::Of<T>();
        std::shared_ptr<OverlayModule> base = module;
        Store(concreteModules, type, std::shared_ptr<void>(std::move(module)));
        Store(baseModules, type, std::move(base));
    }

    // The module registered under T; engine::InvalidOperationException "No registration for
    // type {0} found." (T's full name) when there is none.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        return std::static_pointer_cast<T>(Find(concreteModules, CoreInterfaces::TypeIdentity::Of<T>()));
    }

    // Pushes the module registered under T; the same error as Resolve when there is none.
    template <class T>
    void StackModule() {
        drawStack.push_back(Find(baseModules, CoreInterfaces::TypeIdentity::Of<T>()));
    }

    // Both in registration order, over every registered module, visible or not.
    void LocalizeModules(Interfaces::LanguageType languageType);
    void RecalculateModules(const ResponsiveValues& responsiveValues);

    void ClearStack() noexcept { drawStack.clear(); }
    // Draw() on every stacked module, from the most recently pushed to the first pushed.
    void DrawStack();

    std::size_t ModuleCount() const noexcept { return baseModules.size(); }
    std::size_t StackSize() const noexcept { return drawStack.size(); }

private:
    template <class V>
    using TypeMap = std::vector<std::pair<CoreInterfaces::TypeIdentity, V>>;  // registration order

    template <class V>
    static void Store(TypeMap<V>& map, CoreInterfaces::TypeIdentity type, V value) {
        for (auto& entry : map)
            if (entry.first == type) {
                entry.second = std::move(value);
                return;
            }
        map.emplace_back(type, std::move(value));
    }

    template <class V>
    static const V& Find(const TypeMap<V>& map, CoreInterfaces::TypeIdentity type) {
        for (const auto& entry : map)
            if (entry.first == type) return entry.second;
        throw engine::InvalidOperationException("No registration for type " + std::string(type.Name()) + " found.");
    }

    TypeMap<std::shared_ptr<void>> concreteModules;
    TypeMap<std::shared_ptr<OverlayModule>> baseModules;
    std::vector<std::shared_ptr<OverlayModule>> drawStack;  // back() is the top
};

}  // namespace dorvane::VantorGames::OverlayService
