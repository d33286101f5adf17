/*
 * Returns a callable that makes the preferences module and registers it for the language and
 * social factories, which both resolve IPrefs.
 */
#pragma once
// Builds the saved-preferences service: HostPrefs, registered as IPrefs.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Prefs/PrefsProvider.h"
#include "Runtime/Modules/Host/HostPrefs.h"

namespace dorvane::VantorGames::FactoryModules {

struct PrefsFactory {
    static std::function<std::shared_ptr<Interfaces::IPrefs>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::PrefsProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IPrefs> {
            // HostPrefs needs nothing from the container, so this callable can run early, and it
            // must run before the callables of LanguageFactory and SocialsFactory.
            auto module = std::make_shared<HostModules::HostPrefs>();
            container->Register<Interfaces::IPrefs>(module);
            return module;
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
