/*
 * Places and draws a one-box notification; Draw uses the rectangle and font size left by the last
 * Recalculate.
 */
#include "Runtime/OverlayService/BaseElements/CountdownNotification.h"

#include "Engine/UI/GUI.h"

namespace dorvane::VantorGames::OverlayService {

void CountdownNotification::Recalculate(const ResponsiveValues& values) {
    notificationStyle.fontSize = values.defaultFontSize;
    // With a 1920 x 1080 screen and an 800 x 200 base, the box is (1120, 680, 800, 200).
    notificationRect =
        engine::Rect(values.screenWidth - values.baseWidth, values.screenHeight - 2.0f * values.baseHeight,
                     values.baseWidth, values.baseHeight);
}

void CountdownNotification::Draw() {
    if (!Visible()) return;
    engine::GUI::Box(notificationRect, notificationText, notificationStyle);
}

}  // namespace dorvane::VantorGames::OverlayService
