/*
 * Lays out and draws a message with one button; Recalculate stores the geometry and styles that
 * Draw then uses.
 */
#include "Runtime/OverlayService/BaseElements/PopupOneButton.h"

#include "Engine/UI/GUI.h"

namespace dorvane::VantorGames::OverlayService {

void PopupOneButton::Recalculate(const ResponsiveValues& values) {
    messageStyle.fontSize = values.defaultFontSize;
    messageStyle.padding = values.defaultPaddingRect;
    buttonStyle.fontSize = values.defaultFontSize;
    buttonStyle.padding = values.defaultPaddingRect;
    // With base height 200 and spacing 50, the message spans centre - 325 to centre + 75 and the
    // button centre + 125 to centre + 325, so the pair is centred with a gap of 50.
    messageRect =
        engine::Rect(values.baseLeft, values.screenCenterY - 1.25f * values.baseHeight - 1.5f * values.baseSpacing,
                     values.baseWidth, 2.0f * values.baseHeight);
    buttonRect =
        engine::Rect(values.baseLeft, values.screenCenterY + 0.25f * values.baseHeight + 1.5f * values.baseSpacing,
                     values.baseWidth, values.baseHeight);
}

void PopupOneButton::Draw() {
    if (!Visible()) return;
    engine::GUI::Box(messageRect, messageText, messageStyle);
    if (engine::GUI::Button(buttonRect, buttonText, buttonStyle)) OnButtonClick();
}

}  // namespace dorvane::VantorGames::OverlayService
