#pragma once
// The base of a saved-preferences store whose saves live with a remote save service. The
// containers (PrefsContainerWrapper) keep the platform's cache of the saves; this store sends
// them to the service, at most one write at a time and no sooner than WriteCooldownSeconds()
// after the previous write ended:
//
//   - A container's write publishes PrefsScopeEvent::writePrefsRequest, which sets needsWrite.
//   - The lifetime routine, once a frame, starts the write routine when needsWrite is set, no
//     write is cooling down, and the remote saves have been resolved.
//   - The write routine logs "Writing prefs to the server.", takes the request (needsWrite goes
//     false as the write is sent, so a request made while it is on its way is served by the
//     next write), asks the service (WritePrefsExtern; inside the editor it answers itself with
//     PrefsPlatformEvent::writePrefsSuccess) and waits for its answer. A success logs "Prefs
//     written successfully."; a failure (PrefsPlatformEvent::writePrefsError) logs the warning
//     "Prefs write failed." and keeps the request, so nothing the write carried is lost. Either
//     way it then waits WriteCooldownSeconds() of real time, logs "Write cooldown is done." and
//     ends.
//
// Resolving: on its first frame the store asks the service for the player's saves
// (ResolvePrefsExtern; the editor answers itself with resolvePrefsSuccess). Writes wait until
// the answer is a success, so the store never overwrites saves it has not seen; a failure
// (resolvePrefsError) logs the warning "Prefs resolve failed." and asks again after
// WriteCooldownSeconds(). The first write of a session stamps the session signature (the
// local start time, SignatureExtensions::ToSignature) into the default container under
// "sessionSignature", so the saves on the service name the session that wrote them last.
//
// The store reads WriteCooldownSeconds() once, at its first write or resolve (a base
// constructor cannot ask the derived store). Containers come from CreateContainer on first
// use and live as long as the store. Subscribes in its constructor, unsubscribes and stops its
// routines in its destructor; the aggregator and dispatcher must outlive it. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PrefsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/PrefsScopeEvent.h"

namespace dorvane::VantorGames::CommonModules {

class PrefsWrapper : public Interfaces::IPrefs,
                     public CoreInterfaces::ISubscriber<CoreModules::PrefsPlatformEvent>,
                     public CoreInterfaces::ISubscriber<CoreModules::PrefsScopeEvent> {
public:
    static constexpr std::string_view defaultContainerKey = "json-data";
    static constexpr std::string_view sessionSignatureKey = "sessionSignature";

    PrefsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                 std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher);
    ~PrefsWrapper() override;
    PrefsWrapper(const PrefsWrapper&) = delete;
    PrefsWrapper& operator=(const PrefsWrapper&) = delete;

    // The container of that name, made by CreateContainer on first use.
    Interfaces::IPrefsContainer& operator[](std::string_view containerTag) override;

    bool GetBool(std::string_view key, bool defaultValue) override { return Default().GetBool(key, defaultValue); }
    bool SetBool(std::string_view key, bool writeValue, bool important) override {
        return Default().SetBool(key, writeValue, important);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override {
        return Default().GetInt(key, defaultValue);
    }
    bool SetInt(std::string_view key, std::int32_t writeValue, bool important) override {
        return Default().SetInt(key, writeValue, important);
    }
    float GetFloat(std::string_view key, float defaultValue) override { return Default().GetFloat(key, defaultValue); }
    bool SetFloat(std::string_view key, float writeValue, bool important) override {
        return Default().SetFloat(key, writeValue, important);
    }
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override {
        return Default().GetString(key, std::move(defaultValue));
    }
    bool SetString(std::string_view key, std::string_view writeValue, bool important) override {
        return Default().SetString(key, writeValue, important);
    }
    std::optional<std::string> GetObjectJSON(std::string_view key) override { return Default().GetObjectJSON(key); }
    bool SetObjectJSON(std::string_view key, std::string_view json, bool important) override {
        return Default().SetObjectJSON(key, json, important);
    }
    void Save() override { Default().Save(); }
    bool HasKey(std::string_view key) override { return Default().HasKey(key); }
    void DeleteKey(std::string_view key) override { Default().DeleteKey(key); }
    void DeleteAll() override { Default().DeleteAll(); }

    // (ResolvePrefs, Success) sets resolveSuccess, (ResolvePrefs, Error) ends a failed resolve,
    // (WritePrefs, Success) sets writeSuccess, (WritePrefs, Error) ends a failed write.
    void OnEvent(CoreModules::PrefsPlatformEvent eventToHandle) override;
    // (WritePrefs, Request) sets needsWrite.
    void OnEvent(CoreModules::PrefsScopeEvent eventToHandle) override;

    bool IsResolved() const noexcept { return resolveSuccess; }
    bool NeedsWrite() const noexcept { return needsWrite; }
    bool IsWriting() const noexcept { return writeCooldown; }
    const std::string& SessionSignature() const noexcept { return sessionSignature; }

protected:
    // Seconds of real time between the end of one remote write and the start of the next.
    virtual float WriteCooldownSeconds() = 0;
    // Ask the service for the player's saves; it answers with PrefsPlatformEvent.
    virtual void ResolvePrefsExtern() = 0;
    // Send the containers' cached saves to the service; it answers with PrefsPlatformEvent.
    virtual void WritePrefsExtern() = 0;
    // The service's text of one container (for derived stores and their containers).
    virtual std::string ResolveContainerExtern(std::string_view containerTag) = 0;
    virtual std::unique_ptr<Interfaces::IPrefsContainer> CreateContainer(std::string_view containerTag) = 0;

    void LogMessage(std::string_view message);
    void LogWarning(std::string_view message);

    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
    engine::RoutineHandle lifetimeRoutine;

    bool writeCooldown = false;
    bool resolveSuccess = false;
    bool writeSuccess = false;
    bool needsWrite = false;
    std::string sessionSignature;
    std::map<std::string, std::unique_ptr<Interfaces::IPrefsContainer>, std::less<>> containers;

private:
    Interfaces::IPrefsContainer& Default() { return (*this)[defaultContainerKey]; }
    float CooldownSeconds();
    engine::Routine Lifetime();
    engine::Routine Resolve();
    engine::Routine Write();

    std::optional<float> writeCooldownSeconds;  // read once
    bool resolveFailed = false;
    bool writeFailed = false;
    engine::RoutineHandle writeRoutine;
};

}  // namespace dorvane::VantorGames::CommonModules
