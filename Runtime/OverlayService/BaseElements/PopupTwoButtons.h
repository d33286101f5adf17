#pragma once
// A pop-up of a message box above the centre line (its lower edge one base spacing above it)
// and two buttons below: the first starting at the centre line, the second one base spacing
// below the first.

#include <string>

#include "Engine/UI/GUIStyle.h"
#include "Engine/UI/Rect.h"
#include "Runtime/OverlayService/OverlayContainer/OverlayModule.h"

namespace dorvane::VantorGames::OverlayService {

class PopupTwoButtons : public OverlayModule {
public:
    // All three styles: font size defaultFontSize, padding defaultPaddingRect.
    // messageRect      = (baseLeft, centreY - 2 baseHeight - baseSpacing, baseWidth, 2 baseHeight);
    // firstButtonRect  = (baseLeft, centreY, baseWidth, baseHeight);
    // secondButtonRect = (baseLeft, centreY + baseHeight + baseSpacing, baseWidth, baseHeight).
    void Recalculate(const ResponsiveValues& responsiveValues) override;
    // The message box, the first button (its click: OnFirstButtonClick), then the second
    // (OnSecondButtonClick); clicks are handled in the same pass.
    void Draw() override;

    // Both do nothing here.
    virtual void OnFirstButtonClick() {}
    virtual void OnSecondButtonClick() {}

    std::string messageText;
    std::string firstButtonText;
    std::string secondButtonText;
    engine::GUIStyle messageStyle;
    engine::GUIStyle firstButtonStyle;
    engine::GUIStyle secondButtonStyle;
    engine::Rect messageRect;
    engine::Rect firstButtonRect;
    engine::Rect secondButtonRect;
};

}  // namespace dorvane::VantorGames::OverlayService
