#pragma once
// The device service handed out as VantorSDK::Device.

#include "Runtime/Interfaces/Device/IDeviceBrowser.h"
#include "Runtime/Interfaces/Device/IDeviceCursorState.h"
#include "Runtime/Interfaces/Device/IDeviceInfoState.h"

namespace dorvane::VantorGames::Interfaces {

class IDevice : public IDeviceInfoState, public IDeviceCursorState, public IDeviceBrowser {};

}  // namespace dorvane::VantorGames::Interfaces
