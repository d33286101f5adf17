/*
 * Gives the dimming box its style from the runtime assets and keeps its text empty, so the
 * language passed to Localize makes no difference.
 */
#include "Runtime/OverlayService/OverlayModules/ShadowBackground.h"

#include "Runtime/OverlayService/OverlayModules/RuntimeAssetsAccess.h"

namespace dorvane::VantorGames::OverlayService {

ShadowBackground::ShadowBackground(std::shared_ptr<CoreModules::RuntimeAssets> assets)
    : runtimeAssets(std::move(assets)) {}

void ShadowBackground::Localize(Interfaces::LanguageType /*languageType*/) {
    shadowText.clear();
    shadowStyle = RequireStyle(runtimeAssets->ShadowStyle(), "ShadowStyle");
}

}  // namespace dorvane::VantorGames::OverlayService
