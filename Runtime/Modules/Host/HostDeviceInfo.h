#pragma once
// What device the game runs on, from the engine; inside the authoring editor from the runtime
// settings (EditorDeviceIsMobile, EditorDeviceType) instead.
//
//   macOS player or editor -> Computer_Mac        Windows player or editor -> Computer_Windows
//   iOS -> Mobile_IPad if the model contains "iPad", else Mobile_IPhone
//   Android -> Mobile_Android                     Linux player or editor -> Computer_Linux
//   anything else -> Unknown

#include <memory>

#include "Runtime/Interfaces/Device/IDeviceInfoState.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"

namespace dorvane::VantorGames::HostModules {

class HostDeviceInfo final : public Interfaces::IDeviceInfoState {
public:
    explicit HostDeviceInfo(std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings);

    bool IsMobile() const override;
    Interfaces::DeviceType Type() const override;

private:
    std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings;
};

}  // namespace dorvane::VantorGames::HostModules
