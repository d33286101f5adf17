#pragma once
// A corner notification: one box, flush with the right edge of the screen and one base height
// above its bottom edge, with a text in the default font size.

#include <string>

#include "Engine/UI/GUIStyle.h"
#include "Engine/UI/Rect.h"
#include "Runtime/OverlayService/OverlayContainer/OverlayModule.h"

namespace dorvane::VantorGames::OverlayService {

class CountdownNotification : public OverlayModule {
public:
    // notificationRect = (screenWidth - baseWidth, screenHeight - 2 baseHeight, baseWidth,
    // baseHeight); notificationStyle's font size = defaultFontSize.
    void Recalculate(const ResponsiveValues& responsiveValues) override;
    // A box at notificationRect with notificationText in notificationStyle, while visible.
    void Draw() override;

    std::string notificationText;
    engine::GUIStyle notificationStyle;
    engine::Rect notificationRect;
};

}  // namespace dorvane::VantorGames::OverlayService
