/*
 * Turns log events and direct calls into engine log lines. The constructor subscribes to
 * LoggerSharedEvent and the destructor unsubscribes; in between, events arrive at OnEvent, and
 * direct calls at the Message, Warning and Error overloads. Both routes end in Write, which
 * applies the editor filter, joins the text and passes it to the engine.
 */
#include "Runtime/Modules/Host/HostLogger.h"

#include <string>
#include <utility>

#include "Runtime/CoreInterfaces/EngineTypes.h"

namespace dorvane::VantorGames::HostModules {

using CoreInterfaces::EventType;

HostLogger::HostLogger(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                       std::shared_ptr<CoreModules::RuntimeSettings> settings)
    : eventAggregator(std::move(aggregator)), runtimeSettings(std::move(settings)) {
    eventAggregator->Subscribe<CoreModules::LoggerSharedEvent>(this);
    // Emptying the markup here lets Write append it without a check: source "Shop" with message
    // "Ready" gives "Shop: Ready" outside the editor and "<color=white><b>Shop</b></color>: Ready"
    // inside it.
    if (!CoreInterfaces::IsEditor()) {
        editorPrefix.clear();
        editorPostfix.clear();
    }
}

// The subscription was made with a plain this pointer, so it has to end before the object does.
HostLogger::~HostLogger() { eventAggregator->Unsubscribe<CoreModules::LoggerSharedEvent>(this); }

void HostLogger::Write(engine::LogLevel level, std::string_view source, std::string_view message) const {
    // With null settings the editor filter is skipped and the line is written.
    if (CoreInterfaces::IsEditor() && runtimeSettings && !runtimeSettings->EditorLogger()) return;
    // The line is put together in a buffer kept per thread, so that once it has grown to the
    // longest line seen, logging allocates nothing here. A line written while another is being
    // written (a log sink that logs through us) gets a buffer of its own.
    thread_local std::string kept;
    // True while this thread is inside engine::Log::Write with the kept buffer. A nested call must
    // not clear that buffer, because the outer call's line still refers to it.
    thread_local bool writing = false;
    std::string nested;
    std::string& line = writing ? nested : kept;
    line.clear();
    // The 2 is the length of ": ".
    line.reserve(editorPrefix.size() + source.size() + editorPostfix.size() + 2 + message.size());
    line.append(editorPrefix).append(source).append(editorPostfix).append(": ").append(message);
    const bool outermost = !writing;
    writing = true;
    // Resets the flag on leaving the scope, also when the engine call throws. Only the outermost
    // call does so; if a nested one cleared it, the next nested line would overwrite the kept
    // buffer still in use.
    struct Done {
        bool outermost;
        ~Done() {
            if (outermost) writing = false;
        }
    } done{outermost};
    engine::Log::Write(level, line);
}

void HostLogger::Message(std::string_view source, std::string_view message) {
    Write(engine::LogLevel::Info, source, message);
}
void HostLogger::Message(CoreInterfaces::SourceObject sourceObject, std::string_view message) {
    Write(engine::LogLevel::Info, sourceObject.ShortName(), message);
}
void HostLogger::Warning(std::string_view source, std::string_view message) {
    Write(engine::LogLevel::Warning, source, message);
}
void HostLogger::Warning(CoreInterfaces::SourceObject sourceObject, std::string_view message) {
    Write(engine::LogLevel::Warning, sourceObject.ShortName(), message);
}
void HostLogger::Error(std::string_view source, std::string_view message) {
    Write(engine::LogLevel::Error, source, message);
}
void HostLogger::Error(CoreInterfaces::SourceObject sourceObject, std::string_view message) {
    Write(engine::LogLevel::Error, sourceObject.ShortName(), message);
}

// Goes straight to Write, since the event already carries its source as a name and its level as a
// type.
void HostLogger::OnEvent(CoreModules::LoggerSharedEvent eventToHandle) {
    const engine::LogLevel level = eventToHandle.eventType == EventType::Message   ? engine::LogLevel::Info
                                   : eventToHandle.eventType == EventType::Warning ? engine::LogLevel::Warning
                                                                                   : engine::LogLevel::Error;
    Write(level, eventToHandle.sourceName, eventToHandle.message);
}

}  // namespace dorvane::VantorGames::HostModules
