#pragma once
// The SDK's runtime assets, a data asset: the platform profiles, the default templates, the
// SDK's localization, the eight overlay element styles and the loading-circle texture and
// material.

#include <memory>
#include <vector>

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Fields.h"
#include "Runtime/CoreInterfaces/EngineTypes.h"
#include "Runtime/Interfaces/Platform/IPlatformMapping.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Modules/Core/BuildPipeline/PlatformMapping.h"
#include "Runtime/Modules/Core/Localization/ElementStyle.h"
#include "Runtime/Modules/Core/Localization/Localization.h"
#include "Runtime/Modules/Core/Templates/DefaultPauseTemplate.h"
#include "Runtime/Modules/Core/Templates/DefaultRewardsTemplate.h"

namespace engine {
class Material;
}

namespace dorvane::VantorGames::CoreModules {

class RuntimeAssets final : public engine::DataAsset {
public:
    // In authored order; empty by default.
    std::vector<std::shared_ptr<PlatformMapping>> platformProfiles;
    std::shared_ptr<CoreModules::DefaultPauseTemplate> defaultPauseTemplate;      // none by default
    std::shared_ptr<CoreModules::DefaultRewardsTemplate> defaultRewardsTemplate;  // none by default
    std::shared_ptr<CoreModules::Localization> localization;                      // none by default
    // The overlay's styles; none by default.
    std::shared_ptr<ElementStyle> shadowStyle;
    std::shared_ptr<ElementStyle> messageStyle;
    std::shared_ptr<ElementStyle> greenButtonStyle;
    std::shared_ptr<ElementStyle> redButtonStyle;
    std::shared_ptr<ElementStyle> yellowButtonStyle;
    std::shared_ptr<ElementStyle> rotationLockStyle;
    std::shared_ptr<ElementStyle> headerStyle;
    std::shared_ptr<ElementStyle> notificationStyle;
    CoreInterfaces::Texture2DRef loadingCircleTexture;        // none by default
    std::shared_ptr<engine::Material> loadingCircleMaterial;  // none by default

    // The first profile whose PlatformType is `platformType`, else the first profile of the
    // list. An empty list has no answer: engine::InvalidOperationException (start-up cannot go
    // on without a profile). Empty entries of the list are skipped.
    std::shared_ptr<CoreInterfaces::IPlatformMapping> GetPlatformMapping(Interfaces::PlatformType platformType) const;

    const std::shared_ptr<CoreModules::DefaultPauseTemplate>& DefaultPauseTemplate() const noexcept {
        return defaultPauseTemplate;
    }
    const std::shared_ptr<CoreModules::DefaultRewardsTemplate>& DefaultRewardsTemplate() const noexcept {
        return defaultRewardsTemplate;
    }
    const std::shared_ptr<CoreModules::Localization>& Localization() const noexcept { return localization; }
    const std::shared_ptr<ElementStyle>& ShadowStyle() const noexcept { return shadowStyle; }
    const std::shared_ptr<ElementStyle>& MessageStyle() const noexcept { return messageStyle; }
    const std::shared_ptr<ElementStyle>& GreenButtonStyle() const noexcept { return greenButtonStyle; }
    const std::shared_ptr<ElementStyle>& RedButtonStyle() const noexcept { return redButtonStyle; }
    const std::shared_ptr<ElementStyle>& YellowButtonStyle() const noexcept { return yellowButtonStyle; }
    const std::shared_ptr<ElementStyle>& RotationLockStyle() const noexcept { return rotationLockStyle; }
    const std::shared_ptr<ElementStyle>& HeaderStyle() const noexcept { return headerStyle; }
    const std::shared_ptr<ElementStyle>& NotificationStyle() const noexcept { return notificationStyle; }
    const CoreInterfaces::Texture2DRef& LoadingCircleTexture() const noexcept { return loadingCircleTexture; }
    const std::shared_ptr<engine::Material>& LoadingCircleMaterial() const noexcept { return loadingCircleMaterial; }

    // The data-file fields (in RuntimeAssets.cpp, where the texture and material types are complete).
    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace dorvane::VantorGames::CoreModules
