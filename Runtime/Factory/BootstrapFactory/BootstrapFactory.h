#pragma once
// The SDK's composition root. The constructor registers the runtime assets and settings in an
// internal container and chooses one deferred constructor per service from the platform
// mapping; each Create... runs its constructor later, and a constructor looks its collaborators
// up in the internal container when it runs, so the facade's call order is what makes each
// collaborator available. Only the logger and the pause events honour their mapping value (Host
// or not); every other service gets the same module whatever the value. Everything built lives
// as long as the composition root (the process).

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/Interfaces/Factory/IBootstrapFactory.h"
#include "Runtime/Interfaces/Platform/IPlatformMapping.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"

namespace dorvane::VantorGames::FactoryModules {

class BootstrapFactory final : public CoreInterfaces::IBootstrapFactory {
public:
    // All three are required (engine::ArgumentNullException naming the missing one).
    BootstrapFactory(std::shared_ptr<CoreInterfaces::IPlatformMapping> platformMapping,
                     std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets,
                     std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings);

    std::shared_ptr<CoreInterfaces::IPauseTemplate> ResolvePauseTemplate() override;
    std::shared_ptr<Interfaces::IRewardsTemplate> ResolveRewardsTemplate() override;
    std::shared_ptr<CoreInterfaces::IDependencyContainer> CreateDependencyContainer() override;
    std::shared_ptr<CoreInterfaces::IEventAggregator> CreateEventAggregator() override;
    std::shared_ptr<CoreInterfaces::IEventDispatcher> CreateEventDispatcher() override;
    std::shared_ptr<CoreInterfaces::ILogger> CreateLogger() override;
    std::shared_ptr<CoreInterfaces::IPauseEvents> CreatePauseEvents() override;
    void CreateOverlay() override;
    void CreateJSCallbacks() override;
    std::shared_ptr<Interfaces::IAds> CreateAds() override;
    std::shared_ptr<Interfaces::IAnalytics> CreateAnalytics() override;
    std::shared_ptr<Interfaces::IAudio> CreateAudio() override;
    std::shared_ptr<Interfaces::IDevice> CreateDevice() override;
    std::shared_ptr<Interfaces::IFlags> CreateFlags() override;
    std::shared_ptr<Interfaces::ILanguage> CreateLanguage() override;
    std::shared_ptr<Interfaces::IPlatform> CreatePlatform() override;
    std::shared_ptr<Interfaces::IPlayer> CreatePlayer() override;
    std::shared_ptr<Interfaces::IPrefs> CreatePrefs() override;
    std::shared_ptr<Interfaces::IRemote> CreateRemote() override;
    std::shared_ptr<Interfaces::ISocials> CreateSocials() override;
    std::shared_ptr<Interfaces::ITime> CreateTime() override;

    // The internal container, for tools and tests that look at what was built.
    const std::shared_ptr<CoreInterfaces::IDependencyContainer>& InternalContainer() const noexcept {
        return dependencyContainer;
    }

private:
    template <class T>
    using Deferred = std::function<std::shared_ptr<T>()>;

    std::shared_ptr<CoreInterfaces::IDependencyContainer> dependencyContainer;

    std::function<void()> jsCallbacksFactory;
    std::function<void()> overlayFactory;
    Deferred<CoreInterfaces::ILogger> loggerFactory;
    Deferred<CoreInterfaces::IPauseEvents> pauseEventsFactory;
    Deferred<Interfaces::IAds> adsFactory;
    Deferred<Interfaces::IGameReady> gameReadyFactory;
    Deferred<Interfaces::IEventsReporter> eventsReporterFactory;
    Deferred<Interfaces::IGameplayReporter> gameplayReporterFactory;
    Deferred<Interfaces::IAudio> audioFactory;
    Deferred<Interfaces::IDeviceInfoState> deviceInfoFactory;
    Deferred<Interfaces::IDeviceCursorState> deviceCursorFactory;
    Deferred<Interfaces::IDeviceBrowser> deviceBrowserFactory;
    Deferred<Interfaces::IFlags> flagsFactory;
    Deferred<Interfaces::ILanguage> languageFactory;
    Deferred<Interfaces::IPlatform> platformFactory;
    Deferred<Interfaces::IPlayer> playerFactory;
    Deferred<Interfaces::IPrefs> prefsFactory;
    Deferred<Interfaces::IRemote> remoteFactory;
    Deferred<Interfaces::ISocials> socialsFactory;
    Deferred<Interfaces::ITimeScaleState> timeScaleFactory;
    Deferred<Interfaces::IDateTimeState> dateTimeFactory;
};

}  // namespace dorvane::VantorGames::FactoryModules
