#pragma once
// The language service on the engine's system language (engine::SystemLanguage, whose numbers
// are the stored codes). Read table: Russian 30, Japanese 22, Chinese 6 (only: Chinese
// Simplified 40 and Traditional 41 read as English), Turkish 37, Hindi 42, Korean 23,
// Portuguese 28, Indonesian 20, German 15, Spanish 34, Italian 21, Ukrainian 38, Polish 27,
// French 14; English 10 and every other code read as English. Writing is the reverse; a
// LanguageType outside Russian..French writes English (10).

#include "Engine/Core/Application.h"
#include "Runtime/Modules/Host/LanguageWrapper.h"

namespace dorvane::VantorGames::HostModules {

class HostLanguage final : public LanguageWrapper<engine::SystemLanguage> {
public:
    using LanguageWrapper::LanguageWrapper;

    static Interfaces::LanguageType LanguageTypeOf(engine::SystemLanguage platformLanguage);
    static engine::SystemLanguage SystemLanguageOf(Interfaces::LanguageType languageType);

protected:
    engine::SystemLanguage ResolveLanguageExtern() const override { return engine::Application::SystemLanguage(); }
    Interfaces::LanguageType ToLanguageType(engine::SystemLanguage platformLanguage) const override {
        return LanguageTypeOf(platformLanguage);
    }
    engine::SystemLanguage ToPlatformLanguage(Interfaces::LanguageType languageType) const override {
        return SystemLanguageOf(languageType);
    }
};

}  // namespace dorvane::VantorGames::HostModules
