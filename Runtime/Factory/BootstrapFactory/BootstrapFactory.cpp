/*
 * Wires the SDK's services in two phases. The constructor fills an internal container with the
 * runtime assets and settings and stores one callable per service, chosen by the platform mapping.
 * The Create methods later run those callables, and some combine several results into a facade
 * object. The internal container is the shared state: the event aggregator, the event dispatcher
 * and the device facade are registered in it here, so they must be created before anything that
 * looks them up.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"

#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryCore/JSCallbacksFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryCore/LoggerFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryCore/OverlayFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryCore/PauseEventsFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryCore/TemplateFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/AdsFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/AudioFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/DateTimeFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/DeviceBrowserFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/DeviceCursorFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/DeviceInfoFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/EventsReporterFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/FlagsFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/GameReadyFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/GameplayReporterFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/LanguageFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/PlatformFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/PlayerFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/PrefsFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/RemoteFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/SocialsFactory.h"
#include "Runtime/Factory/BootstrapFactory/SubfactoryModules/TimeScaleFactory.h"
#include "Runtime/Modules/Common/AnalyticsFacade.h"
#include "Runtime/Modules/Common/DeviceFacade.h"
#include "Runtime/Modules/Common/TimeFacade.h"
#include "Runtime/Modules/Core/DependencyContainer.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"

namespace dorvane::VantorGames::FactoryModules {

using namespace CoreInterfaces;

namespace {
// Passes a non-null pointer through, so a check and a use fit in one expression. A null
// runtimeAssets, for example, throws "Value cannot be null. (Parameter 'runtimeAssets')".
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
    if (!value) throw engine::ArgumentNullException(std::string("Value cannot be null. (Parameter '") + name + "')");
    return value;
}
}  // namespace

// The mapping is read only during construction and is not kept in a field, so changing its values
// afterwards does not change which callables this object holds. If several arguments are null, the
// exception names the first one in the order mapping, assets, settings, because the checks run one
// after another.
BootstrapFactory::BootstrapFactory(std::shared_ptr<IPlatformMapping> platformMapping,
                                   std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets,
                                   std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings)
    : dependencyContainer(std::make_shared<CoreModules::DependencyContainer>()) {
    const std::shared_ptr<IPlatformMapping> mapping = Required(std::move(platformMapping), "platformMapping");
    // Both registrations come before the first Choose call, so the assets and settings can already
    // be looked up by whatever receives the container below.
    dependencyContainer->Register<CoreModules::RuntimeAssets>(Required(std::move(runtimeAssets), "runtimeAssets"));
    dependencyContainer->Register<CoreModules::RuntimeSettings>(
        Required(std::move(runtimeSettings), "runtimeSettings"));

    const auto& c = dependencyContainer;
    // Every callable must be assigned in this block: calling an empty std::function throws
    // std::bad_function_call, and the Create methods do not test for it. A new service therefore
    // needs a field, a line here and a Create method that runs it.
    loggerFactory = LoggerFactory::Choose(c, mapping->LoggerProvider());
    pauseEventsFactory = PauseEventsFactory::Choose(c, mapping->PauseEventsProvider());
    audioFactory = AudioFactory::Choose(c, mapping->AudioProvider());
    adsFactory = AdsFactory::Choose(c, mapping->AdsProvider());
    timeScaleFactory = TimeScaleFactory::Choose(c, mapping->TimeScaleProvider());
    dateTimeFactory = DateTimeFactory::Choose(c, mapping->DateTimeProvider());
    gameReadyFactory = GameReadyFactory::Choose(c, mapping->GameReadyProvider());
    eventsReporterFactory = EventsReporterFactory::Choose(c, mapping->EventsReporterProvider());
    gameplayReporterFactory = GameplayReporterFactory::Choose(c, mapping->GameplayReporterProvider());
    deviceInfoFactory = DeviceInfoFactory::Choose(c, mapping->DeviceInfoProvider());
    deviceCursorFactory = DeviceCursorFactory::Choose(c, mapping->DeviceCursorProvider());
    deviceBrowserFactory = DeviceBrowserFactory::Choose(c, mapping->DeviceBrowserProvider());
    flagsFactory = FlagsFactory::Choose(c, mapping->FlagsProvider());
    languageFactory = LanguageFactory::Choose(c, mapping->LanguageProvider());
    platformFactory = PlatformFactory::Choose(c, mapping->PlatformProvider());
    playerFactory = PlayerFactory::Choose(c, mapping->PlayerProvider());
    socialsFactory = SocialsFactory::Choose(c, mapping->SocialsProvider());
    prefsFactory = PrefsFactory::Choose(c, mapping->PrefsProvider());
    // The remote service is selected by the mapping's AddressablesProvider value; there is no
    // value named after the service itself.
    remoteFactory = RemoteFactory::Choose(c, mapping->AddressablesProvider());
    overlayFactory = OverlayFactory::Choose(c, mapping->OverlayMode());
    // Takes only the container, as no mapping value takes part in this choice.
    jsCallbacksFactory = JSCallbacksFactory::Choose(c);
}

// Unlike the Create methods below, the two Resolve methods use no stored callable; they pass the
// internal container straight to TemplateFactory on each call.
std::shared_ptr<IPauseTemplate> BootstrapFactory::ResolvePauseTemplate() {
    return TemplateFactory::ResolvePauseTemplate(*dependencyContainer);
}

std::shared_ptr<Interfaces::IRewardsTemplate> BootstrapFactory::ResolveRewardsTemplate() {
    return TemplateFactory::ResolveRewardsTemplate(*dependencyContainer);
}

// Returns a new, separate container on each call, not the internal one. Nothing registered in
// dependencyContainer is carried over, and registrations made in the returned container do not
// reach the services built here.
std::shared_ptr<IDependencyContainer> BootstrapFactory::CreateDependencyContainer() {
    return std::make_shared<CoreModules::DependencyContainer>();
}

std::shared_ptr<IEventAggregator> BootstrapFactory::CreateEventAggregator() {
    std::shared_ptr<IEventAggregator> aggregator = std::make_shared<CoreModules::EventAggregator>();
    // Registered under the interface, because the container's keys are exact types: a lookup for
    // the concrete EventAggregator would not match this entry. The caller and the container share
    // the same instance.
    dependencyContainer->Register<IEventAggregator>(aggregator);
    return aggregator;
}

// Follows the same pattern as CreateEventAggregator, so it too has to run before any callable that
// looks up IEventDispatcher.
std::shared_ptr<IEventDispatcher> BootstrapFactory::CreateEventDispatcher() {
    std::shared_ptr<IEventDispatcher> dispatcher = std::make_shared<CoreModules::EventDispatcher>();
    dependencyContainer->Register<IEventDispatcher>(dispatcher);
    return dispatcher;
}

// From here to CreateSocials each method only runs its stored callable and adds no registration of
// its own. Collaborators are looked up at that moment, which makes the order of these calls
// matter.
std::shared_ptr<ILogger> BootstrapFactory::CreateLogger() { return loggerFactory(); }
std::shared_ptr<IPauseEvents> BootstrapFactory::CreatePauseEvents() { return pauseEventsFactory(); }
void BootstrapFactory::CreateOverlay() { overlayFactory(); }
void BootstrapFactory::CreateJSCallbacks() { jsCallbacksFactory(); }
std::shared_ptr<Interfaces::IAds> BootstrapFactory::CreateAds() { return adsFactory(); }
std::shared_ptr<Interfaces::IAudio> BootstrapFactory::CreateAudio() { return audioFactory(); }
std::shared_ptr<Interfaces::IFlags> BootstrapFactory::CreateFlags() { return flagsFactory(); }
std::shared_ptr<Interfaces::ILanguage> BootstrapFactory::CreateLanguage() { return languageFactory(); }
std::shared_ptr<Interfaces::IPlatform> BootstrapFactory::CreatePlatform() { return platformFactory(); }
std::shared_ptr<Interfaces::IPlayer> BootstrapFactory::CreatePlayer() { return playerFactory(); }
std::shared_ptr<Interfaces::IPrefs> BootstrapFactory::CreatePrefs() { return prefsFactory(); }
std::shared_ptr<Interfaces::IRemote> BootstrapFactory::CreateRemote() { return remoteFactory(); }
std::shared_ptr<Interfaces::ISocials> BootstrapFactory::CreateSocials() { return socialsFactory(); }

// C++ leaves the order in which the three arguments are evaluated open, so none of these callables
// may rely on another one having run first.
std::shared_ptr<Interfaces::IAnalytics> BootstrapFactory::CreateAnalytics() {
    return std::make_shared<CommonModules::AnalyticsFacade>(gameReadyFactory(), eventsReporterFactory(),
                                                            gameplayReporterFactory());
}

// The three device parts are built before the facade, again in no fixed order, and IDevice is
// registered last. The parts therefore cannot obtain this facade from the container while they are
// being constructed.
std::shared_ptr<Interfaces::IDevice> BootstrapFactory::CreateDevice() {
    std::shared_ptr<Interfaces::IDevice> device = std::make_shared<CommonModules::DeviceFacade>(
        deviceInfoFactory(), deviceCursorFactory(), deviceBrowserFactory());
    dependencyContainer->Register<Interfaces::IDevice>(device);
    return device;
}

// Joins the time scale and date parts into one object. Unlike CreateDevice, it does not register
// the facade, so only the caller receives it from here.
std::shared_ptr<Interfaces::ITime> BootstrapFactory::CreateTime() {
    return std::make_shared<CommonModules::TimeFacade>(timeScaleFactory(), dateTimeFactory());
}

}  // namespace dorvane::VantorGames::FactoryModules
