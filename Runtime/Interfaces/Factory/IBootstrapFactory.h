#pragma once
// The composition root as the facade sees it: it builds the core services and the twelve
// service modules, in the order the facade calls it. Namespace CoreInterfaces; the file sits
// with the Interfaces library because it names the service interfaces (the library graph stays
// one-way: grell_sdk_interfaces -> grell_sdk_core_interfaces).
//
// Each Create... builds a new object when called (collaborators are looked up at that moment,
// so the call order decides what exists); the results are shared and live for the process.

#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/IPauseTemplate.h"
#include "Runtime/Interfaces/Ads/IAds.h"
#include "Runtime/Interfaces/Ads/IRewardsTemplate.h"
#include "Runtime/Interfaces/Analytics/IAnalytics.h"
#include "Runtime/Interfaces/Audio/IAudio.h"
#include "Runtime/Interfaces/Device/IDevice.h"
#include "Runtime/Interfaces/Flags/IFlags.h"
#include "Runtime/Interfaces/Language/ILanguage.h"
#include "Runtime/Interfaces/Logger/ILogger.h"
#include "Runtime/Interfaces/PauseEvents/IPauseEvents.h"
#include "Runtime/Interfaces/Platform/IPlatform.h"
#include "Runtime/Interfaces/Player/IPlayer.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Interfaces/Remote/IRemote.h"
#include "Runtime/Interfaces/Socials/ISocials.h"
#include "Runtime/Interfaces/Time/ITime.h"

namespace dorvane::VantorGames::CoreInterfaces {

class IBootstrapFactory {
public:
    virtual ~IBootstrapFactory() = default;

    /* 1 */ virtual std::shared_ptr<IPauseTemplate> ResolvePauseTemplate() = 0;
    /* 2 */ virtual std::shared_ptr<Interfaces::IRewardsTemplate> ResolveRewardsTemplate() = 0;
    // 3. A new, empty container each call (not the composition root's own).
    /* 3 */ virtual std::shared_ptr<IDependencyContainer> CreateDependencyContainer() = 0;
    /* 4 */ virtual std::shared_ptr<IEventAggregator> CreateEventAggregator() = 0;
    /* 5 */ virtual std::shared_ptr<IEventDispatcher> CreateEventDispatcher() = 0;
    /* 6 */ virtual std::shared_ptr<ILogger> CreateLogger() = 0;
    /* 7 */ virtual std::shared_ptr<IPauseEvents> CreatePauseEvents() = 0;
    /* 8 */ virtual void CreateOverlay() = 0;
    /* 9 */ virtual void CreateJSCallbacks() = 0;
    /* 10 */ virtual std::shared_ptr<Interfaces::IAds> CreateAds() = 0;
    /* 11 */ virtual std::shared_ptr<Interfaces::IAnalytics> CreateAnalytics() = 0;
    /* 12 */ virtual std::shared_ptr<Interfaces::IAudio> CreateAudio() = 0;
    /* 13 */ virtual std::shared_ptr<Interfaces::IDevice> CreateDevice() = 0;
    /* 14 */ virtual std::shared_ptr<Interfaces::IFlags> CreateFlags() = 0;
    /* 15 */ virtual std::shared_ptr<Interfaces::ILanguage> CreateLanguage() = 0;
    /* 16 */ virtual std::shared_ptr<Interfaces::IPlatform> CreatePlatform() = 0;
    /* 17 */ virtual std::shared_ptr<Interfaces::IPlayer> CreatePlayer() = 0;
    /* 18 */ virtual std::shared_ptr<Interfaces::IPrefs> CreatePrefs() = 0;
    /* 19 */ virtual std::shared_ptr<Interfaces::IRemote> CreateRemote() = 0;
    /* 20 */ virtual std::shared_ptr<Interfaces::ISocials> CreateSocials() = 0;
    /* 21 */ virtual std::shared_ptr<Interfaces::ITime> CreateTime() = 0;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
