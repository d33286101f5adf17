#include "Runtime/Modules/Common/PrefsWrapper.h"

#include <chrono>
#include <utility>

#include "Runtime/CoreInterfaces/EngineTypes.h"
#include "Runtime/Modules/Common/SignatureExtensions.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::CommonModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreInterfaces::IsEditor;
using CoreModules::LoggerSharedEvent;
using CoreModules::PrefsPlatformEvent;
using CoreModules::PrefsScopeEvent;

PrefsWrapper::PrefsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                           std::shared_ptr<CoreInterfaces::IEventDispatcher> dispatcher)
    : eventAggregator(std::move(aggregator)),
      eventDispatcher(std::move(dispatcher)),
      sessionSignature(SignatureExtensions::ToSignature(std::chrono::system_clock::now())) {
    eventAggregator->Subscribe<PrefsPlatformEvent>(this);
    eventAggregator->Subscribe<PrefsScopeEvent>(this);
    // Runs up to its first wait here; it calls nothing of the derived store before that.
    lifetimeRoutine = eventDispatcher->StartRoutine(Lifetime());
}

PrefsWrapper::~PrefsWrapper() {
    eventAggregator->Unsubscribe<PrefsPlatformEvent>(this);
    eventAggregator->Unsubscribe<PrefsScopeEvent>(this);
    // Both routines refer to this store: they must not be resumed after it is gone.
    eventDispatcher->StopRoutine(lifetimeRoutine);
    if (writeRoutine) eventDispatcher->StopRoutine(writeRoutine);
}

void PrefsWrapper::LogMessage(std::string_view message) {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(this, message));
}

void PrefsWrapper::LogWarning(std::string_view message) {
    eventAggregator->Publish(LoggerSharedEvent::CreateWarning(this, message));
}

Interfaces::IPrefsContainer& PrefsWrapper::operator[](std::string_view containerTag) {
    auto found = containers.find(containerTag);
    if (found == containers.end())
        found = containers.emplace(std::string(containerTag), CreateContainer(containerTag)).first;
    return *found->second;
}

float PrefsWrapper::CooldownSeconds() {
    if (!writeCooldownSeconds) {
        const float seconds = WriteCooldownSeconds();
        writeCooldownSeconds = seconds > 0.0f ? seconds : 0.0f;  // a negative or NaN cooldown waits nothing
    }
    return *writeCooldownSeconds;
}

void PrefsWrapper::OnEvent(PrefsPlatformEvent event) {
    if (event.eventSource == EventSource::ResolvePrefs) {
        if (event.eventType == EventType::Success) resolveSuccess = true;
        if (event.eventType == EventType::Error) resolveFailed = true;
    } else if (event.eventSource == EventSource::WritePrefs) {
        if (event.eventType == EventType::Success) writeSuccess = true;
        if (event.eventType == EventType::Error) writeFailed = true;
    }
}

void PrefsWrapper::OnEvent(PrefsScopeEvent event) {
    if (event == PrefsScopeEvent::writePrefsRequest) needsWrite = true;
}

engine::Routine PrefsWrapper::Lifetime() {
    co_await engine::NextFrame{};
    co_await Resolve();
    for (;;) {
        if (!writeCooldown && needsWrite) {
            writeCooldown = true;
            writeRoutine = eventDispatcher->StartRoutine(Write());
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine PrefsWrapper::Resolve() {
    while (!resolveSuccess) {
        resolveFailed = false;
        if (IsEditor())
            eventAggregator->Publish(PrefsPlatformEvent::resolvePrefsSuccess);
        else
            ResolvePrefsExtern();
        co_await engine::WaitUntil([this] { return resolveSuccess || resolveFailed; });
        if (resolveSuccess) break;
        LogWarning("Prefs resolve failed.");
        co_await engine::WaitForSecondsRealtime(CooldownSeconds());
    }
}

engine::Routine PrefsWrapper::Write() {
    LogMessage("Writing prefs to the server.");
    // The session's first write stamps it into the saves (later writes find it unchanged).
    Default().SetString(sessionSignatureKey, sessionSignature, true);
    // Only an answer to this write counts, and the request is taken as the write is sent: a
    // change made while it is on its way asks again and is carried by the next write.
    writeSuccess = false;
    writeFailed = false;
    needsWrite = false;
    if (IsEditor())
        eventAggregator->Publish(PrefsPlatformEvent::writePrefsSuccess);
    else
        WritePrefsExtern();
    co_await engine::WaitUntil([this] { return writeSuccess || writeFailed; });
    if (writeSuccess) {
        LogMessage("Prefs written successfully.");
    } else {
        // The service did not take the saves: they are still to be written, after the cooldown.
        LogWarning("Prefs write failed.");
        needsWrite = true;
    }
    co_await engine::WaitForSecondsRealtime(CooldownSeconds());
    LogMessage("Write cooldown is done.");
    writeSuccess = false;
    writeFailed = false;
    writeCooldown = false;
    writeRoutine = {};
}

}  // namespace dorvane::VantorGames::CommonModules
