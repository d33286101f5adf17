#pragma once
// Asset bundles loaded by address.

#include <functional>
#include <string_view>

#include "Runtime/CoreInterfaces/EngineTypes.h"

namespace dorvane::VantorGames::Interfaces {

class IRemoteBundles {
public:
    virtual ~IRemoteBundles() = default;

    // Exactly one callback is answered once the bundle is loaded or failed; either may be empty.
    virtual void ResolveBundle(std::string_view bundleTag, std::string_view bundleURL,
                               std::function<void(CoreInterfaces::AssetBundleRef)> onSuccess,
                               std::function<void()> onError) = 0;
    virtual void ReleaseBundle(std::string_view bundleTag, bool unloadAllObjects) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
