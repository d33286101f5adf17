/*
 * Lays out and draws a message with two buttons, using in Draw what Recalculate last stored.
 */
#include "Runtime/OverlayService/BaseElements/PopupTwoButtons.h"

#include "Engine/UI/GUI.h"

namespace dorvane::VantorGames::OverlayService {

void PopupTwoButtons::Recalculate(const ResponsiveValues& values) {
    for (engine::GUIStyle* style : {&messageStyle, &firstButtonStyle, &secondButtonStyle}) {
        style->fontSize = values.defaultFontSize;
        style->padding = values.defaultPaddingRect;
    }
    // With base height 200 and spacing 50, the message spans centre - 450 to centre - 50, the
    // buttons centre to centre + 200 and centre + 250 to centre + 450.
    messageRect = engine::Rect(values.baseLeft, values.screenCenterY - 2.0f * values.baseHeight - values.baseSpacing,
                               values.baseWidth, 2.0f * values.baseHeight);
    firstButtonRect = engine::Rect(values.baseLeft, values.screenCenterY, values.baseWidth, values.baseHeight);
    secondButtonRect = engine::Rect(values.baseLeft, values.screenCenterY + values.baseHeight + values.baseSpacing,
                                    values.baseWidth, values.baseHeight);
}

void PopupTwoButtons::Draw() {
    // Visibility is tested once per pass, so hiding the pop-up in OnFirstButtonClick still lets
    // the second button be drawn and tested.
    if (!Visible()) return;
    engine::GUI::Box(messageRect, messageText, messageStyle);
    if (engine::GUI::Button(firstButtonRect, firstButtonText, firstButtonStyle)) OnFirstButtonClick();
    if (engine::GUI::Button(secondButtonRect, secondButtonText, secondButtonStyle)) OnSecondButtonClick();
}

}  // namespace dorvane::VantorGames::OverlayService
