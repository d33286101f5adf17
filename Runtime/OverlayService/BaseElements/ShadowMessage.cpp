/*
 * Covers the screen with one text box while visible; Recalculate must run again when the screen
 * size changes, since Draw reuses the stored rectangle.
 */
#include "Runtime/OverlayService/BaseElements/ShadowMessage.h"

#include "Engine/UI/GUI.h"

namespace dorvane::VantorGames::OverlayService {

void ShadowMessage::Recalculate(const ResponsiveValues& values) {
    shadowStyle.fontSize = values.headerFontSize;
    shadowRect = engine::Rect(0.0f, 0.0f, values.screenWidth, values.screenHeight);
}

void ShadowMessage::Draw() {
    if (!Visible()) return;
    engine::GUI::Box(shadowRect, shadowText, shadowStyle);
}

}  // namespace dorvane::VantorGames::OverlayService
