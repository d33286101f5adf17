/*
 * Fills the pop-up's texts and styles from the runtime assets and turns a click on its button into
 * an ad event. The constructor only stores its pointers, so the content comes from Localize.
 */
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"

#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/OverlayService/OverlayModules/RuntimeAssetsAccess.h"

namespace dorvane::VantorGames::OverlayService {

PopupInterstitial::PopupInterstitial(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                                     std::shared_ptr<CoreModules::RuntimeAssets> assets)
    : eventAggregator(std::move(aggregator)), runtimeAssets(std::move(assets)) {}

void PopupInterstitial::Localize(Interfaces::LanguageType languageType) {
    // Throws before any field changes if the assets have no localization.
    const CoreModules::Localization& localization = RequireLocalization(*runtimeAssets);
    messageText = localization.Table()("Interstitial", languageType);
    buttonText = localization.Table()("Close", languageType);
    messageStyle = RequireStyle(runtimeAssets->MessageStyle(), "MessageStyle");
    buttonStyle = RequireStyle(runtimeAssets->RedButtonStyle(), "RedButtonStyle");
    const auto& font = localization.Fonts()[languageType];
    // Set after the styles are assigned, since assigning a whole style would replace its font too.
    messageStyle.font = font;
    buttonStyle.font = font;
}

void PopupInterstitial::OnButtonClick() {
    eventAggregator->Publish(CoreModules::AdsPlatformEvent::interstitialClose);
    SetVisible(false);
}

}  // namespace dorvane::VantorGames::OverlayService
