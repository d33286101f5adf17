#pragma once
// The platform service handed out as VantorSDK::Platform.

#include "Runtime/Interfaces/Platform/IPlatformState.h"

namespace dorvane::VantorGames::Interfaces {

class IPlatform : public IPlatformState {};

}  // namespace dorvane::VantorGames::Interfaces
