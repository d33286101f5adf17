#pragma once
// The language service's shared behaviour, generic over the platform's own language value.
// The choice is kept in the default prefs container under "<platform>-language-current" (the
// platform's PlatformType name) as the JSON number of the platform's language code.
//
//   Current()     inside the editor: the runtime settings' LanguageType; else the stored code,
//                 when there is one; else the platform's language. Read anew on every call.
//                 A stored value that cannot be read (a corrupted entry) counts as absent and
//                 logs a warning, so a bad save never stops the game from starting.
//   SetCurrent()  logs "Language set to {0}.", inside the editor also writes the runtime
//                 settings, stores the code at once and publishes LanguageMasterEvent.
//   On RootMasterEvent (Constructor, Success) it publishes LanguageMasterEvent(Current()).
//
// A derived module supplies ResolveLanguageExtern, ToLanguageType and ToPlatformLanguage.

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Exceptions.h"
#include "Runtime/CoreInterfaces/EngineTypes.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Interfaces/Language/ILanguage.h"
#include "Runtime/Interfaces/Platform/IPlatform.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/LanguageMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/RootMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::HostModules {

template <class TPlatformLanguage>
class LanguageWrapper : public Interfaces::ILanguage, public CoreInterfaces::ISubscriber<CoreModules::RootMasterEvent> {
public:
    LanguageWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> givenEventAggregator,
                    std::shared_ptr<Interfaces::IPrefs> givenPrefs,
                    const std::shared_ptr<Interfaces::IPlatform>& platform,
                    std::shared_ptr<CoreModules::RuntimeSettings> givenRuntimeSettings)
        : languageKey(std::string(engine::EnumName(platform->Current())) + "-language-current"),
          eventAggregator(std::move(givenEventAggregator)),
          prefs(std::move(givenPrefs)),
          runtimeSettings(std::move(givenRuntimeSettings)) {
        this->eventAggregator->template Subscribe<CoreModules::RootMasterEvent>(this);
    }
    ~LanguageWrapper() override { eventAggregator->template Unsubscribe<CoreModules::RootMasterEvent>(this); }
    LanguageWrapper(const LanguageWrapper&) = delete;
    LanguageWrapper& operator=(const LanguageWrapper&) = delete;

    Interfaces::LanguageType Current() const override {
        if (CoreInterfaces::IsEditor()) return runtimeSettings->LanguageType();
        if (std::optional<TPlatformLanguage> stored = StoredLanguage()) return ToLanguageType(*stored);
        return ToLanguageType(ResolveLanguageByPlatform());
    }

    void SetCurrent(Interfaces::LanguageType value) override {
        eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(
            this, "Language set to " + std::string(engine::EnumName(value)) + "."));
        if (CoreInterfaces::IsEditor()) runtimeSettings->languageType = value;
        prefs->SetObject(languageKey, static_cast<int>(ToPlatformLanguage(value)), true);
        eventAggregator->Publish(CoreModules::LanguageMasterEvent(value));
    }

    void OnEvent(CoreModules::RootMasterEvent eventToHandle) override {
        if (eventToHandle == CoreModules::RootMasterEvent::constructorSuccess)
            eventAggregator->Publish(CoreModules::LanguageMasterEvent(Current()));
    }

    const std::string& LanguageKey() const noexcept { return languageKey; }

protected:
    virtual TPlatformLanguage ResolveLanguageExtern() const = 0;
    virtual Interfaces::LanguageType ToLanguageType(TPlatformLanguage platformLanguage) const = 0;
    virtual TPlatformLanguage ToPlatformLanguage(Interfaces::LanguageType languageType) const = 0;

    // The platform's language outside the editor; the stored code inside it.
    TPlatformLanguage ResolveLanguageByPlatform() const {
        if (!CoreInterfaces::IsEditor()) return ResolveLanguageExtern();
        return static_cast<TPlatformLanguage>(prefs->GetObject(languageKey, 0));
    }

    std::string languageKey;
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<Interfaces::IPrefs> prefs;
    std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings;

private:
    std::optional<TPlatformLanguage> StoredLanguage() const {
        if (!prefs->HasKey(languageKey)) return std::nullopt;
        try {
            return static_cast<TPlatformLanguage>(prefs->GetObject(languageKey, 0));
        } catch (const engine::FormatException&) {
        } catch (const engine::OverflowException&) {}
        eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateWarning(
            this, "Stored language " + languageKey + " cannot be read, it is ignored."));
        return std::nullopt;
    }
};

}  // namespace dorvane::VantorGames::HostModules
