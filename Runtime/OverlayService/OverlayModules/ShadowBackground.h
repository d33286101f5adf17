#pragma once
// The full-screen dimming box shown while the SDK pauses the game inside the editor; no text.

#include <memory>

#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/ShadowMessage.h"

namespace dorvane::VantorGames::OverlayService {

class ShadowBackground final : public ShadowMessage {
public:
    explicit ShadowBackground(std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets);

    // An empty text and ShadowStyle as it is (no font: it draws no text).
    void Localize(Interfaces::LanguageType languageType) override;

private:
    std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets;
};

}  // namespace dorvane::VantorGames::OverlayService
