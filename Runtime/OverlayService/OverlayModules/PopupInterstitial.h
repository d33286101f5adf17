#pragma once
// The pop-up that stands for an interstitial inside the editor: the "Interstitial" message and
// a red "Close" button, which reports the interstitial closed (AdsPlatformEvent::interstitialClose)
// and hides the pop-up.

#include <memory>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/PopupOneButton.h"

namespace dorvane::VantorGames::OverlayService {

class PopupInterstitial final : public PopupOneButton {
public:
    PopupInterstitial(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                      std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets);

    // Texts "Interstitial" and "Close"; MessageStyle and RedButtonStyle, both with the language's font.
    void Localize(Interfaces::LanguageType languageType) override;
    void OnButtonClick() override;

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets;
};

}  // namespace dorvane::VantorGames::OverlayService
