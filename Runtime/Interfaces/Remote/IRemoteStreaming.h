#pragma once
// Files from the application's streaming-assets folder, operations in slot order.
// Paths are relative to that folder. ResolveStreamingJSON is generic over the value type in
// the original service; slot 5 hands over the parsed JSON and the inline template converts it.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Runtime/CoreInterfaces/EngineTypes.h"

namespace dorvane::VantorGames::Interfaces {

class IRemoteStreaming {
public:
    virtual ~IRemoteStreaming() = default;

    virtual void ResolveStreamingAudioClip(std::string_view relativePath,
                                           std::function<void(CoreInterfaces::AudioClipRef)> onSuccess,
                                           std::function<void()> onError) = 0;
    // `onSuccess` receives the file's lines.
    virtual void ResolveStreamingText(std::string_view relativePath,
                                      std::function<void(std::vector<std::string>)> onSuccess,
                                      std::function<void()> onError) = 0;
    virtual void ResolveStreamingTexture2D(std::string_view relativePath,
                                           std::function<void(CoreInterfaces::Texture2DRef)> onSuccess,
                                           std::function<void()> onError) = 0;
    virtual void ResolveStreamingSprite(std::string_view relativePath,
                                        std::function<void(CoreInterfaces::SpriteRef)> onSuccess,
                                        std::function<void()> onError) = 0;
    virtual void ResolveStreamingJSONErased(std::string_view relativePath,
                                            std::function<void(const nlohmann::json&)> onSuccess,
                                            std::function<void()> onError) = 0;

    // A value that does not convert to TValue answers `onError`.
    template <class TValue>
    void ResolveStreamingJSON(std::string_view relativePath, std::function<void(TValue)> onSuccess,
                              std::function<void()> onError) {
        std::function<void(const nlohmann::json&)> erased;
        if (onSuccess)
            erased = [onSuccess = std::move(onSuccess), onError](const nlohmann::json& value) {
                TValue converted{};
                try {
                    converted = value.get<TValue>();
                } catch (const nlohmann::json::exception&) {
                    if (onError) onError();
                    return;
                }
                onSuccess(std::move(converted));
            };
        ResolveStreamingJSONErased(relativePath, std::move(erased), std::move(onError));
    }
};

}  // namespace dorvane::VantorGames::Interfaces
