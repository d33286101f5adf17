/*
 * Fills the pop-up's message and two buttons from the runtime assets and reports the chosen
 * outcome as ad events. Both outcomes end in rewardedClose; a rewardedSuccess ahead of it is what
 * tells them apart.
 */
#include "Runtime/OverlayService/OverlayModules/PopupRewarded.h"

#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/OverlayService/OverlayModules/RuntimeAssetsAccess.h"

namespace dorvane::VantorGames::OverlayService {

using CoreModules::AdsPlatformEvent;

PopupRewarded::PopupRewarded(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                             std::shared_ptr<CoreModules::RuntimeAssets> assets)
    : eventAggregator(std::move(aggregator)), runtimeAssets(std::move(assets)) {}

void PopupRewarded::Localize(Interfaces::LanguageType languageType) {
    const CoreModules::Localization& localization = RequireLocalization(*runtimeAssets);
    messageText = localization.Table()("Rewarded", languageType);
    firstButtonText = localization.Table()("Success", languageType);
    secondButtonText = localization.Table()("Cancel", languageType);
    messageStyle = RequireStyle(runtimeAssets->MessageStyle(), "MessageStyle");
    firstButtonStyle = RequireStyle(runtimeAssets->GreenButtonStyle(), "GreenButtonStyle");
    secondButtonStyle = RequireStyle(runtimeAssets->RedButtonStyle(), "RedButtonStyle");
    const auto& font = localization.Fonts()[languageType];
    // The three styles share one font, looked up once; it goes on last because assigning a style
    // would replace it.
    messageStyle.font = font;
    firstButtonStyle.font = font;
    secondButtonStyle.font = font;
}

void PopupRewarded::OnFirstButtonClick() {
    // Success goes out first, so the reward is already reported when the close is published.
    eventAggregator->Publish(AdsPlatformEvent::rewardedSuccess);
    eventAggregator->Publish(AdsPlatformEvent::rewardedClose);
    SetVisible(false);
}

void PopupRewarded::OnSecondButtonClick() {
    eventAggregator->Publish(AdsPlatformEvent::rewardedClose);
    SetVisible(false);
}

}  // namespace dorvane::VantorGames::OverlayService
