#pragma once
// A box over the whole screen with a text in the header font size.

#include <string>

#include "Engine/UI/GUIStyle.h"
#include "Engine/UI/Rect.h"
#include "Runtime/OverlayService/OverlayContainer/OverlayModule.h"

namespace dorvane::VantorGames::OverlayService {

class ShadowMessage : public OverlayModule {
public:
    // shadowRect = (0, 0, screenWidth, screenHeight); shadowStyle's font size = headerFontSize.
    void Recalculate(const ResponsiveValues& responsiveValues) override;
    // A box at shadowRect with shadowText in shadowStyle, while visible.
    void Draw() override;

    std::string shadowText;
    engine::GUIStyle shadowStyle;
    engine::Rect shadowRect;
};

}  // namespace dorvane::VantorGames::OverlayService
