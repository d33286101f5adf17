/*
 * Gathers three remote-content services behind the single IRemote interface. A call picks its
 * module by kind of content, bundle, addressable or streaming, and passes straight through. The
 * class keeps no state beyond the three pointers and adds no check, cache or error handling, so
 * results, failures and the timing of callbacks are decided by the module behind it.
 */
#pragma once
// The remote-content service: bundles, streaming and addressables, each forwarded
// unchanged to the module that owns it.

#include <memory>
#include <string_view>
#include <utility>

#include "Runtime/Interfaces/Remote/IRemote.h"

namespace dorvane::VantorGames::CommonModules {

// Callers depend on IRemote alone, so a module can be swapped at construction without touching
// them.
class RemoteFacade final : public Interfaces::IRemote {
public:
    // All three modules must be non-null: the methods below dereference them without a test, and
    // the constructor does not check either.
    RemoteFacade(std::shared_ptr<Interfaces::IRemoteBundles> givenRemoteBundles,
                 std::shared_ptr<Interfaces::IRemoteStreaming> givenRemoteStreaming,
                 std::shared_ptr<Interfaces::IRemoteAddressables> givenRemoteAddressables)
        : remoteBundles(std::move(givenRemoteBundles)),
          remoteStreaming(std::move(givenRemoteStreaming)),
          remoteAddressables(std::move(givenRemoteAddressables)) {}

    void ResolveBundle(std::string_view bundleTag, std::string_view bundleURL,
                       std::function<void(CoreInterfaces::AssetBundleRef)> onSuccess,
                       std::function<void()> onError) override {
        // The callbacks arrive by value and are moved on, so the facade keeps no copy and must not
        // use them after this call. The tag and URL are only views: their text has to stay alive
        // for the length of the call.
        remoteBundles->ResolveBundle(bundleTag, bundleURL, std::move(onSuccess), std::move(onError));
    }
    void ReleaseBundle(std::string_view bundleTag, bool unloadAllObjects) override {
        remoteBundles->ReleaseBundle(bundleTag, unloadAllObjects);
    }

    // The success callback gets a shared_ptr<void>, which carries no static type. assetType is
    // what names the wanted type, so it has to travel with the path.
    void ResolveAddressableErased(std::string_view addressablePath, CoreInterfaces::TypeIdentity assetType,
                                  std::function<void(std::shared_ptr<void>)> onSuccess,
                                  std::function<void()> onError) override {
        remoteAddressables->ResolveAddressableErased(addressablePath, assetType, std::move(onSuccess),
                                                     std::move(onError));
    }
    void ReleaseAddressable(std::string_view addressablePath) override {
        remoteAddressables->ReleaseAddressable(addressablePath);
    }

    void ResolveStreamingAudioClip(std::string_view relativePath,
                                   std::function<void(CoreInterfaces::AudioClipRef)> onSuccess,
                                   std::function<void()> onError) override {
        remoteStreaming->ResolveStreamingAudioClip(relativePath, std::move(onSuccess), std::move(onError));
    }
    void ResolveStreamingText(std::string_view relativePath, std::function<void(std::vector<std::string>)> onSuccess,
                              std::function<void()> onError) override {
        remoteStreaming->ResolveStreamingText(relativePath, std::move(onSuccess), std::move(onError));
    }
    void ResolveStreamingTexture2D(std::string_view relativePath,
                                   std::function<void(CoreInterfaces::Texture2DRef)> onSuccess,
                                   std::function<void()> onError) override {
        remoteStreaming->ResolveStreamingTexture2D(relativePath, std::move(onSuccess), std::move(onError));
    }
    void ResolveStreamingSprite(std::string_view relativePath, std::function<void(CoreInterfaces::SpriteRef)> onSuccess,
                                std::function<void()> onError) override {
        remoteStreaming->ResolveStreamingSprite(relativePath, std::move(onSuccess), std::move(onError));
    }
    // The success callback sees the JSON by reference. One that needs it after returning should
    // take a copy, since nothing here extends its life.
    void ResolveStreamingJSONErased(std::string_view relativePath, std::function<void(const nlohmann::json&)> onSuccess,
                                    std::function<void()> onError) override {
        remoteStreaming->ResolveStreamingJSONErased(relativePath, std::move(onSuccess), std::move(onError));
    }

private:
    // Shared ownership keeps each module alive at least as long as the facade, even when the
    // creator drops its own pointers.
    std::shared_ptr<Interfaces::IRemoteBundles> remoteBundles;
    std::shared_ptr<Interfaces::IRemoteStreaming> remoteStreaming;
    std::shared_ptr<Interfaces::IRemoteAddressables> remoteAddressables;
};

}  // namespace dorvane::VantorGames::CommonModules
