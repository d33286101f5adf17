#pragma once
// The pop-up that stands for a rewarded ad inside the editor: the "Rewarded" message, a green
// "Success" button that grants the reward (rewardedSuccess, then rewardedClose) and a red
// "Cancel" button that only closes (rewardedClose); either hides the pop-up.

#include <memory>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/PopupTwoButtons.h"

namespace dorvane::VantorGames::OverlayService {

class PopupRewarded final : public PopupTwoButtons {
public:
    PopupRewarded(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                  std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets);

    // Texts "Rewarded", "Success", "Cancel"; MessageStyle, GreenButtonStyle, RedButtonStyle,
    // all three with the language's font.
    void Localize(Interfaces::LanguageType languageType) override;
    void OnFirstButtonClick() override;
    void OnSecondButtonClick() override;

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets;
};

}  // namespace dorvane::VantorGames::OverlayService
