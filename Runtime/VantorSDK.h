#pragma once
// The VantorSDK in one include: the facade, the service interfaces it hands out, the start-up
// registration, and the event records and settings a game may want to look at.
//
//   dorvane::VantorGames::FactoryModules::RegisterStartupHook();   // before the first scene
//   engine::StartupHooks::RunAll();
//   dorvane::VantorGames::VantorSDK::Prefs()->GetBool("sound", true);

#include "Runtime/CoreInterfaces/Subscription.h"
#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Factory/RegisterStartupHook.h"
#include "Runtime/Master/VantorSDK.h"

#include "Runtime/Interfaces/Ads/IAds.h"
#include "Runtime/Interfaces/Analytics/IAnalytics.h"
#include "Runtime/Interfaces/Audio/IAudio.h"
#include "Runtime/Interfaces/Device/IDevice.h"
#include "Runtime/Interfaces/Flags/IFlags.h"
#include "Runtime/Interfaces/Language/ILanguage.h"
#include "Runtime/Interfaces/Platform/IPlatform.h"
#include "Runtime/Interfaces/Player/IPlayer.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Interfaces/Remote/IRemote.h"
#include "Runtime/Interfaces/Socials/ISocials.h"
#include "Runtime/Interfaces/Time/ITime.h"
