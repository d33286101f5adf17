#pragma once
// Addressable assets. ResolveAddressable is generic over the asset type;
// C++ has no virtual templates, so slot 1 takes the asset type's identity and hands the asset
// over type-erased, and the inline template ResolveAddressable<TAsset> restores the type.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "Runtime/CoreInterfaces/TypeIdentity.h"

namespace dorvane::VantorGames::Interfaces {

class IRemoteAddressables {
public:
    virtual ~IRemoteAddressables() = default;

    // 1. `onSuccess` receives an asset of type `assetType`.
    virtual void ResolveAddressableErased(std::string_view addressablePath, CoreInterfaces::TypeIdentity assetType,
                                          std::function<void(std::shared_ptr<void>)> onSuccess,
                                          std::function<void()> onError) = 0;
    // 2.
    virtual void ReleaseAddressable(std::string_view addressablePath) = 0;

    // NOLINTBEGIN(performance-unnecessary-value-param): `onError` is moved, through a call that
    // depends on TAsset, where clang-tidy 14 does not see the move.
    template <class TAsset>
    void ResolveAddressable(std::string_view addressablePath, std::function<void(std::shared_ptr<TAsset>)> onSuccess,
                            std::function<void()> onError) {
        std::function<void(std::shared_ptr<void>)> erased;
        if (onSuccess)
            erased = [onSuccess = std::move(onSuccess)](std::shared_ptr<void> asset) {
                onSuccess(std::static_pointer_cast<TAsset>(std::move(asset)));
            };
        ResolveAddressableErased(addressablePath, CoreInterfaces::TypeIdentity::Of<TAsset>(), std::move(erased),
                                 std::move(onError));
    }
    // NOLINTEND(performance-unnecessary-value-param)
};

}  // namespace dorvane::VantorGames::Interfaces
