#pragma once
// What the overlay modules read from RuntimeAssets when they localize. A runtime-assets file
// without its localization or one of the styles is a configuration error: it surfaces as
// engine::NullReferenceException naming the missing member, never as a null dereference.

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Exceptions.h"
#include "Engine/UI/GUIStyle.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/Localization/ElementStyle.h"
#include "Runtime/Modules/Core/Localization/Localization.h"

namespace dorvane::VantorGames::OverlayService {

inline const CoreModules::Localization& RequireLocalization(const CoreModules::RuntimeAssets& runtimeAssets) {
    const auto& localization = runtimeAssets.Localization();
    if (!localization) throw engine::NullReferenceException("RuntimeAssets has no Localization.");
    return *localization;
}

inline const engine::GUIStyle& RequireStyle(const std::shared_ptr<CoreModules::ElementStyle>& style,
                                            std::string_view member) {
    if (!style) throw engine::NullReferenceException("RuntimeAssets has no " + std::string(member) + ".");
    return *style;
}

}  // namespace dorvane::VantorGames::OverlayService
