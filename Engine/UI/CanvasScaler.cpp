/*
 * Works out how many pixels one canvas unit takes, from the screen size, the reference resolution
 * and, if known, the density. Canvas asks for it at each layout.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Fields.h"

namespace engine {

void CanvasScaler::VisitFields(FieldVisitor& v) {
    v.Field("referenceResolution", referenceResolution_);
    v.Field("matchWidthOrHeight", match_);
    v.Field("minDpPerUnit", minDpPerUnit_);
    v.Field("maxDpPerUnit", maxDpPerUnit_);
}

float CanvasScaler::ScaleFactor(int screenWidth, int screenHeight, float pixelsPerDp) const {
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution_.y);
    const float match = std::clamp(match_, 0.0f, 1.0f);
    // Averaging logarithms blends the ratios by multiplication: 1600x2400 against 800x600 gives
    // logs 1 and 2, so a match of 0.5 yields 2^1.5, about 2.83.
    float scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    if (pixelsPerDp > 0.0f && std::isfinite(pixelsPerDp)) {
        // The floor wins over the ceiling when a scene sets them crossed.
        if (maxDpPerUnit_ > 0.0f) scale = std::min(scale, maxDpPerUnit_ * pixelsPerDp);
        // At 3 pixels per dp, a minimum of 0.5 keeps the scale at 1.5 or more.
        if (minDpPerUnit_ > 0.0f) scale = std::max(scale, minDpPerUnit_ * pixelsPerDp);
    }
    return scale;
}

}  // namespace engine
