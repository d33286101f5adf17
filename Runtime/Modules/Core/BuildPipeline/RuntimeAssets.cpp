/*
 * Chooses the profile for a platform, falling back to the first usable one, and names the asset's
 * fields for a visitor.
 */
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"

namespace dorvane::VantorGames::CoreModules {

std::shared_ptr<CoreInterfaces::IPlatformMapping> RuntimeAssets::GetPlatformMapping(
    Interfaces::PlatformType platformType) const {
    // Remembers the fallback while the search goes on. With the list [empty, A, B], a request for
    // B's type returns B, while a type that neither has returns A.
    std::shared_ptr<PlatformMapping> first;
    for (const std::shared_ptr<PlatformMapping>& profile : platformProfiles) {
        // Must precede the comparison, which dereferences the entry.
        if (!profile) continue;
        if (profile->PlatformType() == platformType) return profile;
        if (!first) first = profile;
    }
    // Still empty here when the list has no entries or holds nothing but empty ones; both cases
    // throw.
    if (!first) throw engine::InvalidOperationException("RuntimeAssets has no platform profile.");
    return first;
}

void RuntimeAssets::VisitFields(engine::FieldVisitor& visitor) {
    // The order of this list carries meaning: it decides both the fallback and which of two
    // profiles with equal types wins.
    visitor.Field("platformProfiles", platformProfiles);
    visitor.Field("defaultPauseTemplate", defaultPauseTemplate);
    visitor.Field("defaultRewardsTemplate", defaultRewardsTemplate);
    visitor.Field("localization", localization);
    visitor.Field("shadowStyle", shadowStyle);
    visitor.Field("messageStyle", messageStyle);
    visitor.Field("greenButtonStyle", greenButtonStyle);
    visitor.Field("redButtonStyle", redButtonStyle);
    visitor.Field("yellowButtonStyle", yellowButtonStyle);
    visitor.Field("rotationLockStyle", rotationLockStyle);
    visitor.Field("headerStyle", headerStyle);
    visitor.Field("notificationStyle", notificationStyle);
    visitor.Field("loadingCircleTexture", loadingCircleTexture);
    visitor.Field("loadingCircleMaterial", loadingCircleMaterial);
}

}  // namespace dorvane::VantorGames::CoreModules
