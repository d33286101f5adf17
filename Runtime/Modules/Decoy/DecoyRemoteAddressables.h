#pragma once
// Addressables are not available in this system: both operations log the error
// "Addressables are not available."; ResolveAddressable then calls `onError`.

#include <functional>
#include <memory>
#include <string_view>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Remote/IRemoteAddressables.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyRemoteAddressables final : public Interfaces::IRemoteAddressables {
public:
    explicit DecoyRemoteAddressables(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    void ResolveAddressableErased(std::string_view addressablePath, CoreInterfaces::TypeIdentity assetType,
                                  std::function<void(std::shared_ptr<void>)> onSuccess,
                                  std::function<void()> onError) override;
    void ReleaseAddressable(std::string_view addressablePath) override;

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::DecoyModules
