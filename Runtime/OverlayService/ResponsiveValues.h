#pragma once
// Every length of the overlay, derived from the screen size. The layout is drawn for a
// 1080 x 1920 portrait screen and scales uniformly by the tighter axis (on a landscape screen
// the height decides). Pixels, origin top left, y down. A value record rebuilt every frame;
// the products are taken in single precision in the order below, so the rounded sizes match
// on every platform.

#include "Engine/UI/RectOffset.h"

namespace dorvane::VantorGames::OverlayService {

struct ResponsiveValues {
    static constexpr float referenceWidth = 1080.0f;
    static constexpr float referenceHeight = 1920.0f;

    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    float screenCenterX = 0.0f;             // screenWidth * 0.5
    float screenCenterY = 0.0f;             // screenHeight * 0.5
    float scaleRatio = 0.0f;                // min(screenWidth / 1080, screenHeight / 1920)
    int defaultPadding = 0;                 // scaleRatio * 25, truncated toward zero
    engine::RectOffset defaultPaddingRect;  // (defaultPadding, defaultPadding, 0, defaultPadding): no top
    int defaultFontSize = 0;                // scaleRatio * 55, rounded up
    int headerFontSize = 0;                 // scaleRatio * 75, rounded up
    float baseWidth = 0.0f;                 // scaleRatio * 800
    float halfBaseWidth = 0.0f;             // baseWidth * 0.5
    float baseHeight = 0.0f;                // scaleRatio * 200
    float baseLeft = 0.0f;                  // screenCenterX - halfBaseWidth
    float baseSpacing = 0.0f;               // scaleRatio * 50

    ResponsiveValues() = default;
    ResponsiveValues(float screenWidth, float screenHeight);
};

}  // namespace dorvane::VantorGames::OverlayService
