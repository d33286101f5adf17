/*
 * Returns a callable that makes the decoy social module when run, from the event aggregator and
 * the preferences service.
 */
#pragma once
// Builds the social service: DecoySocials (scores in the prefs).

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Interfaces/Socials/SocialsProvider.h"
#include "Runtime/Modules/Decoy/DecoySocials.h"

namespace dorvane::VantorGames::FactoryModules {

struct SocialsFactory {
    static std::function<std::shared_ptr<Interfaces::ISocials>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::SocialsProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::ISocials> {
            // IPrefs is put into the container by PrefsFactory's callable, so that one must run
            // first. The module is returned unregistered, which leaves its lifetime to the caller.
            return std::make_shared<DecoyModules::DecoySocials>(container->Resolve<CoreInterfaces::IEventAggregator>(),
                                                                container->Resolve<Interfaces::IPrefs>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
