#pragma once
// Opens an address in the system's browser through the engine (never a shell), after logging
// "Open URL <address>.". The address is not checked.

#include <memory>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Device/IDeviceBrowser.h"

namespace dorvane::VantorGames::HostModules {

class HostDeviceBrowser final : public Interfaces::IDeviceBrowser {
public:
    explicit HostDeviceBrowser(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    void OpenURL(std::string_view targetURL) override;

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::HostModules
