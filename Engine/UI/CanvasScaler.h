#pragma once
// Scales a canvas with the screen: the canvas is laid out at the reference resolution and
// scaled by the width ratio, the height ratio, or a blend of the two in log space
// (matchWidthOrHeight 0 = width, 1 = height), so a 0.5 match of a screen twice as wide and
// equally tall scales by sqrt(2). When the screen's density is known, the scale is then kept
// between minDpPerUnit and maxDpPerUnit density-independent pixels per canvas unit (0: no
// bound), so text stays readable on a 6-inch phone and does not grow huge on a tablet.
// Registered as "CanvasScaler" (same object as the Canvas); fields referenceResolution,
// matchWidthOrHeight, minDpPerUnit, maxDpPerUnit.

#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }

    float MinDpPerUnit() const { return minDpPerUnit_; }
    void SetMinDpPerUnit(float dp) { minDpPerUnit_ = dp; }
    float MaxDpPerUnit() const { return maxDpPerUnit_; }
    void SetMaxDpPerUnit(float dp) { maxDpPerUnit_ = dp; }

    // Pixels per canvas unit for a screen of this size; 1 for an empty screen or reference.
    // `pixelsPerDp` is the screen's density (Screen::DensityScale); 0 when unknown, which
    // leaves the density bounds out.
    float ScaleFactor(int screenWidth, int screenHeight, float pixelsPerDp = 0.0f) const;

private:
    glm::vec2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
    float minDpPerUnit_ = 0.0f;
    float maxDpPerUnit_ = 0.0f;
};

}  // namespace engine
