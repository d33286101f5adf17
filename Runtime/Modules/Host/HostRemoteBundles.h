#pragma once
// Asset bundles fetched by address (engine::WebRequest: http:// and https:// only, each request
// under RequestLimits(): a body cap and a total timeout, which end as a connection error) and
// kept by tag. A loaded tag answers at once from the buffer ("Return existing bundle <tag>
// from buffer."); a tag still loading refuses further requests ("Bundle <tag> is in progress
// of loading.", error) without answering them; a new tag starts a loading routine on the event
// dispatcher. A finished load calls exactly one of its callbacks. A failed load is dropped
// from the buffer, so a later request for the tag tries again.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Engine/Net/WebRequest.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/Interfaces/Remote/IRemoteBundles.h"

namespace dorvane::VantorGames::HostModules {

class HostRemoteBundles final : public Interfaces::IRemoteBundles {
public:
    struct Bundle {
        std::string bundleTag;
        engine::RoutineHandle routine;
        std::shared_ptr<engine::WebRequest> request;  // while the download runs
        CoreInterfaces::AssetBundleRef assetBundle;   // null until loaded
    };

    HostRemoteBundles(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                      std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher);
    ~HostRemoteBundles() override;
    HostRemoteBundles(const HostRemoteBundles&) = delete;
    HostRemoteBundles& operator=(const HostRemoteBundles&) = delete;

    void ResolveBundle(std::string_view bundleTag, std::string_view bundleURL,
                       std::function<void(CoreInterfaces::AssetBundleRef)> onSuccess,
                       std::function<void()> onError) override;
    // Unloads a loaded bundle (and what was loaded from it when `unloadAllObjects`) and forgets
    // the tag; a loading or unknown tag only logs an error.
    void ReleaseBundle(std::string_view bundleTag, bool unloadAllObjects) override;

    // The entry of a tag, or null.
    const Bundle* Find(std::string_view bundleTag) const;

    // What each later request may take (body size, total time); the defaults of
    // engine::WebRequestLimits until set.
    const engine::WebRequestLimits& RequestLimits() const noexcept { return requestLimits; }
    void SetRequestLimits(engine::WebRequestLimits limits) noexcept { requestLimits = limits; }

private:
    engine::Routine LoadBundle(std::shared_ptr<Bundle> bundle, std::string bundleURL,
                               std::function<void(CoreInterfaces::AssetBundleRef)> onSuccess,
                               std::function<void()> onError);
    void Message(const std::string& text);
    void Error(const std::string& text);

    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
    engine::WebRequestLimits requestLimits;
    std::map<std::string, std::shared_ptr<Bundle>, std::less<>> bundles;
};

}  // namespace dorvane::VantorGames::HostModules
