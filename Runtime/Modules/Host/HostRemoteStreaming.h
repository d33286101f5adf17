#pragma once
// Files of the application's streaming-assets folder (engine::Application::StreamingAssetsPath),
// fetched through engine::WebRequest as local files. A path that is absolute or leads out of the
// folder (through "..", or a link inside it that points elsewhere) is refused: its load fails
// without reading anything. Each read stays under RequestLimits() (a size cap). Only audio clips are served: they
// are kept by path, with the same buffer rules as HostRemoteBundles (a loaded path answers from
// the buffer, a loading one refuses, a failed one is dropped so a later request retries). The
// audio format follows the extension, compared without regard to case (".ogg", ".wav",
// ".mp3"; any other is left to the decoder to detect). The text, texture, sprite and JSON
// operations do nothing and call no callback.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Engine/Net/WebRequest.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/Interfaces/Remote/IRemoteStreaming.h"

namespace dorvane::VantorGames::HostModules {

class HostRemoteStreaming final : public Interfaces::IRemoteStreaming {
public:
    enum class AudioType { UNKNOWN, OGGVORBIS, WAV, MPEG };

    struct StreamingAudioClip {
        std::string filePath;
        engine::RoutineHandle routine;
        CoreInterfaces::AudioClipRef audioClip;  // null until loaded
    };

    HostRemoteStreaming(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                        std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher);
    ~HostRemoteStreaming() override;
    HostRemoteStreaming(const HostRemoteStreaming&) = delete;
    HostRemoteStreaming& operator=(const HostRemoteStreaming&) = delete;

    void ResolveStreamingAudioClip(std::string_view filePath,
                                   std::function<void(CoreInterfaces::AudioClipRef)> onSuccess,
                                   std::function<void()> onError) override;
    void ResolveStreamingText(std::string_view, std::function<void(std::vector<std::string>)>,
                              std::function<void()>) override {}
    void ResolveStreamingTexture2D(std::string_view, std::function<void(CoreInterfaces::Texture2DRef)>,
                                   std::function<void()>) override {}
    void ResolveStreamingSprite(std::string_view, std::function<void(CoreInterfaces::SpriteRef)>,
                                std::function<void()>) override {}
    void ResolveStreamingJSONErased(std::string_view, std::function<void(const nlohmann::json&)>,
                                    std::function<void()>) override {}

    // The format of a path by its extension, case-insensitively.
    static AudioType AudioTypeOf(std::string_view filePath);

    const StreamingAudioClip* Find(std::string_view filePath) const;

    // What each later request may take (body size, total time); the defaults of
    // engine::WebRequestLimits until set.
    const engine::WebRequestLimits& RequestLimits() const noexcept { return requestLimits; }
    void SetRequestLimits(engine::WebRequestLimits limits) noexcept { requestLimits = limits; }

private:
    engine::Routine LoadAudioClip(std::shared_ptr<StreamingAudioClip> entry,
                                  std::function<void(CoreInterfaces::AudioClipRef)> onSuccess,
                                  std::function<void()> onError);
    void Message(const std::string& text);
    void Error(const std::string& text);

    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
    engine::WebRequestLimits requestLimits;
    std::map<std::string, std::shared_ptr<StreamingAudioClip>, std::less<>> audioClipDictionary;
};

}  // namespace dorvane::VantorGames::HostModules
