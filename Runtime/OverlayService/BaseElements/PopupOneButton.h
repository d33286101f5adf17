#pragma once
// A pop-up of a message box and one button below it, centred on the screen: 800 x 400 and
// 800 x 200, 50 apart, on the reference screen.

#include <string>

#include "Engine/UI/GUIStyle.h"
#include "Engine/UI/Rect.h"
#include "Runtime/OverlayService/OverlayContainer/OverlayModule.h"

namespace dorvane::VantorGames::OverlayService {

class PopupOneButton : public OverlayModule {
public:
    // Both styles: font size defaultFontSize, padding defaultPaddingRect.
    // messageRect = (baseLeft, centreY - 1.25 baseHeight - 1.5 baseSpacing, baseWidth, 2 baseHeight);
    // buttonRect  = (baseLeft, centreY + 0.25 baseHeight + 1.5 baseSpacing, baseWidth, baseHeight).
    void Recalculate(const ResponsiveValues& responsiveValues) override;
    // The message box, then the button; a click calls OnButtonClick in the same pass (a click
    // that hides the pop-up takes effect from the next pass).
    void Draw() override;

    // Does nothing here.
    virtual void OnButtonClick() {}

    std::string messageText;
    std::string buttonText;
    engine::GUIStyle messageStyle;
    engine::GUIStyle buttonStyle;
    engine::Rect messageRect;
    engine::Rect buttonRect;
};

}  // namespace dorvane::VantorGames::OverlayService
