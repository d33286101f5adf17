/*
 * Builds the SDK facade and publishes it as the single current instance. Initialize checks its
 * arguments, then runs the constructor under a lock; the constructor asks the factory for one
 * service after another, logs the provider chosen for each and registers the services in the
 * dependency container. The event aggregator has to exist before the first Log call, since logging
 * is itself a published event. A destroyed event from the dispatcher clears the instance, after
 * which Initialize can build a new facade.
 */
#include "Runtime/Master/VantorSDK.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Exceptions.h"
#include "Runtime/Modules/Common/TextFormat.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/RootMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames {
namespace {

// A function-local static is constructed on first use, so the lock is ready even if Initialize is
// called during static initialization elsewhere.
std::mutex& InstanceLock() {
    static std::mutex instanceLock;
    return instanceLock;
}

// Every facade ever built. Modules live for the process, also past a teardown, so nothing a
// module or callback still holds can dangle. Never freed.
std::vector<std::unique_ptr<VantorSDK>>& Facades() {
    // Held through a plain pointer so that no static destructor destroys the facades at process
    // exit.
    static auto* facades = new std::vector<std::unique_ptr<VantorSDK>>();
    return *facades;
}

// The first facade gets 1. Initialize reaches this with InstanceLock held, which is why a plain
// counter is enough. A failed construction still uses up its number: if the first attempt throws,
// the next facade gets 2.
std::uint64_t NextGeneration() {
    static std::uint64_t generation = 0;
    return ++generation;
}

// For example, By("Prefs", PrefsProvider::Host) gives "Prefs by Host."
template <class E>
std::string By(const char* service, E value) {
    return std::string(service) + " by " + std::string(engine::EnumName(value)) + ".";
}

}  // namespace

void VantorSDK::Initialize(std::shared_ptr<CoreInterfaces::IBootstrapFactory> bootstrapFactory,
                           const std::shared_ptr<CoreInterfaces::IPlatformMapping>& platformMapping) {
    if (!bootstrapFactory) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'bootstrapFactory')");
    if (!platformMapping) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'platformMapping')");
    // Held for the whole construction, and std::mutex is not recursive, so no factory method may
    // call Initialize.
    std::lock_guard<std::mutex> lock(InstanceLock());
    if (instance.load(std::memory_order_acquire) != nullptr)
        throw engine::InvalidOperationException("VantorSDK instance already exists!");
    // If the constructor throws, nothing has been stored: instance stays null and Initialize can
    // be tried again.
    std::unique_ptr<VantorSDK> facade(new VantorSDK(*bootstrapFactory, *platformMapping));
    facade->bootstrapFactory = std::move(bootstrapFactory);
    VantorSDK* built = facade.get();
    // Ownership is handed over before the pointer is published, so if push_back throws, instance
    // never points to a freed facade.
    Facades().push_back(std::move(facade));
    // The release store pairs with acquire loads: a thread that sees the pointer also sees the
    // finished object.
    instance.store(built, std::memory_order_release);
}

VantorSDK::VantorSDK(CoreInterfaces::IBootstrapFactory& factory, const CoreInterfaces::IPlatformMapping& mapping)
    : generation(NextGeneration()) {
    dependencyContainer = factory.CreateDependencyContainer();
    eventAggregator = factory.CreateEventAggregator();

    // The handler holds the aggregator, not the facade, so it stays safe even if this
    // construction fails later on; it clears the instance only if it is still this facade.
    std::shared_ptr<CoreInterfaces::IEventDispatcher> dispatcher = factory.CreateEventDispatcher();
    dispatcher->AddDestroyed([aggregator = eventAggregator, self = this] {
        aggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage("VantorSDK", "Destroyed."));
        // A local copy is needed because a failed exchange overwrites it. If facade A's event
        // arrives once B is current, the comparison fails and B stays in place.
        VantorSDK* expected = self;
        instance.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
    });

    factory.CreateJSCallbacks();
    factory.CreateLogger();
    Log(By("Logger", mapping.LoggerProvider()));
    Log("Version is " + std::string(Version) + ".");

    Log(By("Audio", mapping.AudioProvider()));
    dependencyContainer->Register<Interfaces::IAudio>(factory.CreateAudio());

    Log(By("TimeScale", mapping.TimeScaleProvider()));
    Log(By("DateTime", mapping.DateTimeProvider()));
    dependencyContainer->Register<Interfaces::ITime>(factory.CreateTime());

    Log(By("PauseEvents", mapping.PauseEventsProvider()));
    // The pause template is resolved before the pause events are created; keep this order, as with
    // the rewards template and the ads below.
    factory.ResolvePauseTemplate();
    factory.CreatePauseEvents();

    Log(By("GameReady", mapping.GameReadyProvider()));
    Log(By("EventsReporter", mapping.EventsReporterProvider()));
    Log(By("GameplayReporter", mapping.GameplayReporterProvider()));
    dependencyContainer->Register<Interfaces::IAnalytics>(factory.CreateAnalytics());

    Log(By("DeviceInfo", mapping.DeviceInfoProvider()));
    Log(By("DeviceCursor", mapping.DeviceCursorProvider()));
    Log(By("DeviceBrowser", mapping.DeviceBrowserProvider()));
    // Kept in a local because its values are logged before it is registered. It is dereferenced at
    // once, so CreateDevice must not return null; the same goes for the platform and the language
    // below.
    std::shared_ptr<Interfaces::IDevice> device = factory.CreateDevice();
    Log("Device is " + std::string(engine::EnumName(device->Type())) + ".");
    Log(std::string("Device mobile is ") + CommonModules::BoolText(device->IsMobile()) + ".");
    dependencyContainer->Register<Interfaces::IDevice>(device);

    Log(By("Prefs", mapping.PrefsProvider()));
    dependencyContainer->Register<Interfaces::IPrefs>(factory.CreatePrefs());

    Log(By("Flags", mapping.FlagsProvider()));
    dependencyContainer->Register<Interfaces::IFlags>(factory.CreateFlags());

    Log(By("Platform", mapping.PlatformProvider()));
    std::shared_ptr<Interfaces::IPlatform> platform = factory.CreatePlatform();
    Log("Platform is " + std::string(engine::EnumName(platform->Current())) + ".");
    dependencyContainer->Register<Interfaces::IPlatform>(platform);

    Log(By("Language", mapping.LanguageProvider()));
    std::shared_ptr<Interfaces::ILanguage> language = factory.CreateLanguage();
    Log("Language is " + std::string(engine::EnumName(language->Current())) + ".");
    dependencyContainer->Register<Interfaces::ILanguage>(language);

    Log(By("Player", mapping.PlayerProvider()));
    dependencyContainer->Register<Interfaces::IPlayer>(factory.CreatePlayer());

    Log(By("Socials", mapping.SocialsProvider()));
    dependencyContainer->Register<Interfaces::ISocials>(factory.CreateSocials());

    Log(By("Ads", mapping.AdsProvider()));
    factory.ResolveRewardsTemplate();
    dependencyContainer->Register<Interfaces::IAds>(factory.CreateAds());

    Log(By("Addressables", mapping.AddressablesProvider()));
    dependencyContainer->Register<Interfaces::IRemote>(factory.CreateRemote());

    factory.CreateOverlay();

    Log("Broadcasting constructor success.");
    // Published last, when every service is registered. Initialize stores the instance only after
    // this constructor returns, so a listener running inside this call still finds it null and the
    // lock held.
    eventAggregator->Publish(CoreModules::RootMasterEvent::constructorSuccess);
}

void VantorSDK::Log(std::string_view message) const {
    eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage("VantorSDK", message));
}

void VantorSDK::ThrowNotInitialized() {
    throw engine::InvalidOperationException("VantorSDK must be initialized before use.");
}

}  // namespace dorvane::VantorGames
