/*
 * Returns a callable that gathers four dependencies from the container, makes the language module
 * from them and publishes it in the container under its interface.
 */
#pragma once
// Builds the language service: HostLanguage, registered as ILanguage. Needs IPrefs and IPlatform built first.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Language/LanguageProvider.h"
#include "Runtime/Interfaces/Platform/IPlatform.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Host/HostLanguage.h"

namespace dorvane::VantorGames::FactoryModules {

struct LanguageFactory {
    static std::function<std::shared_ptr<Interfaces::ILanguage>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::LanguageProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::ILanguage> {
            // The four lookups are function arguments, whose evaluation order C++ leaves open, so
            // none of them may rely on another having run first. PrefsFactory and PlatformFactory
            // register two of them, and their callables must have run before this one.
            auto module = std::make_shared<HostModules::HostLanguage>(
                container->Resolve<CoreInterfaces::IEventAggregator>(), container->Resolve<Interfaces::IPrefs>(),
                container->Resolve<Interfaces::IPlatform>(), container->Resolve<CoreModules::RuntimeSettings>());
            container->Register<Interfaces::ILanguage>(module);
            return module;
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
