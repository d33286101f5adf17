#pragma once
// The SDK's static facade: the one way the game reaches the platform services.
//
//   VantorSDK::Prefs()->GetBool("sound", true);
//   VantorSDK::Ads()->InvokeInterstitial({});
//
// Initialize (the start-up hook calls it) builds every module through the composition root, in
// a fixed order, and only then makes the facade available. Each property returns the module
// registered under its interface; before start-up finished, or after the teardown at
// application exit, it throws engine::InvalidOperationException "VantorSDK must be initialized
// before use.". Modules live for the process; the shared pointers handed out keep them alive.
//
// Main thread only, except Initialize, which takes the one lock of the system for the
// check-and-create of the instance. A property costs a few nanoseconds: each interface's
// module is cached after its first read per facade instance.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Factory/IBootstrapFactory.h"
#include "Runtime/Interfaces/Platform/IPlatformMapping.h"

namespace dorvane::VantorGames {

class VantorSDK final {
public:
    static constexpr std::string_view Version = "3.19.12+merge4";

    // engine::ArgumentNullException for an empty factory; engine::InvalidOperationException
    // "VantorSDK instance already exists!" when a facade is running (the first one stays).
    static void Initialize(std::shared_ptr<CoreInterfaces::IBootstrapFactory> bootstrapFactory,
                           const std::shared_ptr<CoreInterfaces::IPlatformMapping>& platformMapping);

    // The module registered under exactly TModule; a type that is not one of the twelve throws
    // the container's "No registration for type {0} found.".
    template <class TModule>
    static std::shared_ptr<TModule> ResolveModule();

    static std::shared_ptr<Interfaces::IAds> Ads() { return ResolveModule<Interfaces::IAds>(); }
    static std::shared_ptr<Interfaces::IAnalytics> Analytics() { return ResolveModule<Interfaces::IAnalytics>(); }
    static std::shared_ptr<Interfaces::IAudio> Audio() { return ResolveModule<Interfaces::IAudio>(); }
    static std::shared_ptr<Interfaces::IDevice> Device() { return ResolveModule<Interfaces::IDevice>(); }
    static std::shared_ptr<Interfaces::IFlags> Flags() { return ResolveModule<Interfaces::IFlags>(); }
    static std::shared_ptr<Interfaces::ILanguage> Language() { return ResolveModule<Interfaces::ILanguage>(); }
    static std::shared_ptr<Interfaces::IPlatform> Platform() { return ResolveModule<Interfaces::IPlatform>(); }
    static std::shared_ptr<Interfaces::IPlayer> Player() { return ResolveModule<Interfaces::IPlayer>(); }
    static std::shared_ptr<Interfaces::IPrefs> Prefs() { return ResolveModule<Interfaces::IPrefs>(); }
    static std::shared_ptr<Interfaces::IRemote> Remote() { return ResolveModule<Interfaces::IRemote>(); }
    static std::shared_ptr<Interfaces::ISocials> Socials() { return ResolveModule<Interfaces::ISocials>(); }
    static std::shared_ptr<Interfaces::ITime> Time() { return ResolveModule<Interfaces::ITime>(); }

    // The aggregator the modules talk through; for tools that watch it (a soak run counts its
    // subscriptions). Throws like the properties before start-up and after teardown.
    static std::shared_ptr<CoreInterfaces::IEventAggregator> EventAggregator() {
        VantorSDK* current = instance.load(std::memory_order_acquire);
        if (current == nullptr) ThrowNotInitialized();
        return current->eventAggregator;
    }

    // Whether start-up finished and no teardown happened since.
    static bool IsInitialized() noexcept { return instance.load(std::memory_order_acquire) != nullptr; }

    VantorSDK(const VantorSDK&) = delete;
    VantorSDK& operator=(const VantorSDK&) = delete;

private:
    VantorSDK(CoreInterfaces::IBootstrapFactory& bootstrapFactory,
              const CoreInterfaces::IPlatformMapping& platformMapping);

    void Log(std::string_view message) const;
    [[noreturn]] static void ThrowNotInitialized();

    // One module per interface and facade instance, so a property is a compare and a copy.
    template <class TModule>
    struct ModuleCache {
        std::uint64_t generation = 0;  // of the facade it was read from; 0: none
        std::shared_ptr<TModule> module;
    };
    template <class TModule>
    static inline ModuleCache<TModule> moduleCache{};

    static inline std::atomic<VantorSDK*> instance{nullptr};

    std::shared_ptr<CoreInterfaces::IBootstrapFactory> bootstrapFactory;  // kept: it owns the SDK's own services
    std::shared_ptr<CoreInterfaces::IDependencyContainer> dependencyContainer;
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::uint64_t generation;
};

template <class TModule>
std::shared_ptr<TModule> VantorSDK::ResolveModule() {
    VantorSDK* current = instance.load(std::memory_order_acquire);
    if (current == nullptr) ThrowNotInitialized();
    ModuleCache<TModule>& cache = moduleCache<TModule>;
    if (cache.generation != current->generation) {
        cache.module = current->dependencyContainer->template Resolve<TModule>();
        cache.generation = current->generation;
    }
    return cache.module;
}

}  // namespace dorvane::VantorGames
