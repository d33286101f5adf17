/*
 * Builds the shared manager from the terms file on the first call and returns that same object
 * afterwards.
 */
#include "Assets/Scripts/LocalizationService.h"

#include <memory>

#include "Engine/Core/Resources.h"
#include "Packages/Localization/LocalizationManager.h"

localization::LocalizationManager& LocalizationService::Manager() {
    static std::unique_ptr<localization::LocalizationManager> manager;
    if (!manager) {
        const auto file = engine::Resources::ResourcesRoot() / "Localization" / "Terms.json";
        // When loading throws, the pointer stays null and the next call tries again.
        manager = std::make_unique<localization::LocalizationManager>(localization::TermTable::Load(file.string()));
    }
    return *manager;
}
