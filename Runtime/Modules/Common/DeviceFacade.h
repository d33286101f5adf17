#pragma once
// The device service: information, cursor and browser, each forwarded unchanged to
// the part that owns it.

#include <memory>
#include <string_view>
#include <utility>

#include "Runtime/Interfaces/Device/IDevice.h"

namespace dorvane::VantorGames::CommonModules {

class DeviceFacade final : public Interfaces::IDevice {
public:
    DeviceFacade(std::shared_ptr<Interfaces::IDeviceInfoState> givenDeviceInfoState,
                 std::shared_ptr<Interfaces::IDeviceCursorState> givenDeviceCursorState,
                 std::shared_ptr<Interfaces::IDeviceBrowser> givenDeviceBrowser)
        : deviceInfoState(std::move(givenDeviceInfoState)),
          deviceCursorState(std::move(givenDeviceCursorState)),
          deviceBrowser(std::move(givenDeviceBrowser)) {}

    bool IsMobile() const override { return deviceInfoState->IsMobile(); }
    Interfaces::DeviceType Type() const override { return deviceInfoState->Type(); }
    bool CursorVisible() const override { return deviceCursorState->CursorVisible(); }
    void SetCursorVisible(bool value) override { deviceCursorState->SetCursorVisible(value); }
    CoreInterfaces::CursorLockMode CursorLock() const override { return deviceCursorState->CursorLock(); }
    void SetCursorLock(CoreInterfaces::CursorLockMode value) override { deviceCursorState->SetCursorLock(value); }
    void OpenURL(std::string_view targetURL) override { deviceBrowser->OpenURL(targetURL); }

private:
    std::shared_ptr<Interfaces::IDeviceInfoState> deviceInfoState;
    std::shared_ptr<Interfaces::IDeviceCursorState> deviceCursorState;
    std::shared_ptr<Interfaces::IDeviceBrowser> deviceBrowser;
};

}  // namespace dorvane::VantorGames::CommonModules
