#pragma once
// The remote-content service handed out as VantorSDK::Remote.

#include "Runtime/Interfaces/Remote/IRemoteAddressables.h"
#include "Runtime/Interfaces/Remote/IRemoteBundles.h"
#include "Runtime/Interfaces/Remote/IRemoteStreaming.h"

namespace dorvane::VantorGames::Interfaces {

class IRemote : public IRemoteBundles, public IRemoteAddressables, public IRemoteStreaming {};

}  // namespace dorvane::VantorGames::Interfaces
