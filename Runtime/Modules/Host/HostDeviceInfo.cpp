/*
 * Answers what kind of device this is by asking the engine afresh on each call, or the runtime
 * settings inside the editor; no answer is cached.
 */
#include "Runtime/Modules/Host/HostDeviceInfo.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Runtime/CoreInterfaces/EngineTypes.h"

namespace dorvane::VantorGames::HostModules {

using Interfaces::DeviceType;

HostDeviceInfo::HostDeviceInfo(std::shared_ptr<CoreModules::RuntimeSettings> settings)
    : runtimeSettings(std::move(settings)) {}

bool HostDeviceInfo::IsMobile() const {
    // In the editor this and Type() read two separate settings, so the two answers agree only if
    // the settings do.
    if (CoreInterfaces::IsEditor()) return runtimeSettings->EditorDeviceIsMobile();
    return engine::Application::IsMobilePlatform();
}

DeviceType HostDeviceInfo::Type() const {
    if (CoreInterfaces::IsEditor()) return runtimeSettings->EditorDeviceType();
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::OSXPlayer:
    case engine::RuntimePlatform::OSXEditor: return DeviceType::Computer_Mac;
    case engine::RuntimePlatform::WindowsPlayer:
    case engine::RuntimePlatform::WindowsEditor: return DeviceType::Computer_Windows;
    case engine::RuntimePlatform::IPhonePlayer:
        // iPhone and iPad share one platform value, so the model text decides: "iPad13,4" contains
        // "iPad" and gives Mobile_IPad, while "iPhone14,5" gives Mobile_IPhone.
        return engine::Application::DeviceModel().find("iPad") != std::string::npos ? DeviceType::Mobile_IPad
                                                                                    : DeviceType::Mobile_IPhone;
    case engine::RuntimePlatform::Android: return DeviceType::Mobile_Android;
    case engine::RuntimePlatform::LinuxPlayer:
    case engine::RuntimePlatform::LinuxEditor: return DeviceType::Computer_Linux;
    default: return DeviceType::Unknown;
    }
}

}  // namespace dorvane::VantorGames::HostModules
