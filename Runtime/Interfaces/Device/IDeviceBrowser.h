#pragma once
// Opens an address in the system's browser.

#include <string_view>

namespace dorvane::VantorGames::Interfaces {

class IDeviceBrowser {
public:
    virtual ~IDeviceBrowser() = default;

    virtual void OpenURL(std::string_view targetURL) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
