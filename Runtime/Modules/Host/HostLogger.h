#pragma once
// The engine-backed logger: every LoggerSharedEvent (and every direct call) becomes one engine
// log line, source + ": " + message, at the matching level (Message -> info, Warning ->
// warning, anything else -> error). An object source is replaced by the short name of its
// class. Inside the authoring editor the source is wrapped in "<color=white><b>" ...
// "</b></color>" and nothing is written while the setting EditorLogger is false; outside the
// editor there is no markup and every entry is written.

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Interfaces/Logger/ILogger.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::HostModules {

class HostLogger final : public CoreInterfaces::ILogger,
                         public CoreInterfaces::ISubscriber<CoreModules::LoggerSharedEvent> {
public:
    HostLogger(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
               std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings);
    ~HostLogger() override;
    HostLogger(const HostLogger&) = delete;
    HostLogger& operator=(const HostLogger&) = delete;

    void Message(std::string_view source, std::string_view message) override;
    void Message(CoreInterfaces::SourceObject sourceObject, std::string_view message) override;
    void Warning(std::string_view source, std::string_view message) override;
    void Warning(CoreInterfaces::SourceObject sourceObject, std::string_view message) override;
    void Error(std::string_view source, std::string_view message) override;
    void Error(CoreInterfaces::SourceObject sourceObject, std::string_view message) override;

    void OnEvent(CoreModules::LoggerSharedEvent eventToHandle) override;

private:
    void Write(engine::LogLevel level, std::string_view source, std::string_view message) const;

    std::string editorPrefix = "<color=white><b>";
    std::string editorPostfix = "</b></color>";
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings;
};

}  // namespace dorvane::VantorGames::HostModules
