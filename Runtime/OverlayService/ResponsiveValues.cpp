/*
 * Stores the screen size and centre first, then takes one scale from them and multiplies the
 * design lengths by it.
 */
#include "Runtime/OverlayService/ResponsiveValues.h"

#include <algorithm>
#include <cmath>

namespace dorvane::VantorGames::OverlayService {

ResponsiveValues::ResponsiveValues(float width, float height)
    : screenWidth(width), screenHeight(height), screenCenterX(width * 0.5f), screenCenterY(height * 0.5f) {
    scaleRatio = std::min(screenWidth / referenceWidth, screenHeight / referenceHeight);
    // At 540 x 960 the scale is 0.5, so 12.5 is cut to 12 here, while 27.5 becomes font size 28
    // below.
    defaultPadding = static_cast<int>(scaleRatio * 25.0f);
    defaultPaddingRect = engine::RectOffset{defaultPadding, defaultPadding, 0, defaultPadding};
    defaultFontSize = static_cast<int>(std::ceil(scaleRatio * 55.0f));
    headerFontSize = static_cast<int>(std::ceil(scaleRatio * 75.0f));
    baseWidth = scaleRatio * 800.0f;
    halfBaseWidth = baseWidth * 0.5f;
    baseHeight = scaleRatio * 200.0f;
    // Needs halfBaseWidth already set; at 540 x 960, 270 - 200 leaves 70 pixels either side.
    baseLeft = screenCenterX - halfBaseWidth;
    baseSpacing = scaleRatio * 50.0f;
}

}  // namespace dorvane::VantorGames::OverlayService
