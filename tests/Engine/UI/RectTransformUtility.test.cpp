/*
 * Checks the conversion from screen points to an element's local units, and the hit test, on one
 * element under a canvas that draws each unit as two pixels. SetUp builds canvas and element and
 * runs a Tick before a test asks anything. The tests then query by screen point, the last after
 * turning and flattening the element.
 */
#include "Engine/UI/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "Engine/UI/CanvasScaler.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

class RectTransformUtilityTest : public UIFixture {
protected:
    // A canvas scaled by 2 (reference 640x360 on a 1280x720 screen) with a 100x50 element
    // whose pivot is its bottom-left corner, at canvas units (20, 10) from the centre.
    void SetUp() override {
        canvas = MakeCanvas();
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({640.0f, 360.0f});
        element = MakeElement(canvas, "Element", {20, 10}, {100, 50})->GetComponent<RectTransform>();
        element->SetPivot({0.0f, 0.0f});
        Tick();
    }
    GameObject* canvas = nullptr;
    RectTransform* element = nullptr;
};

TEST_F(RectTransformUtilityTest, ScreenPointsMapToLocalUnitsRelativeToThePivot) {
    // The pivot is at screen (640 + 2*20, 360 + 2*10) = (680, 380).
    struct Case {
        glm::vec2 screen, local;
    };
    // Local is (screen - pivot) / 2: (880, 480) gives (200/2, 100/2) = (100, 50), the far corner.
    // (600, 300) lies outside the rectangle and must still convert, to negative units.
    for (const Case& c : {Case{{680, 380}, {0, 0}}, Case{{880, 480}, {100, 50}}, Case{{600, 300}, {-40, -40}}}) {
        // No case expects -1, so a call that returns true without writing the result fails.
        glm::vec2 local{-1.0f};
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*element, c.screen, nullptr, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
    }
}

TEST_F(RectTransformUtilityTest, ContainsScreenPointIncludesTheEdges) {
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*element, {680, 380}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*element, {880, 480}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*element, {780, 430}));
    // The element covers x 680 to 880 and y 380 to 480, so this point and the next miss by one
    // pixel.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*element, {679, 430}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*element, {780, 481}));
}

TEST_F(RectTransformUtilityTest, FollowsRotationAndFailsOnAFlattenedRectangle) {
    element->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*element, {680, 380}, nullptr, local));
    EXPECT_NEAR(glm::length(local), 0.0f, 1e-3f) << "the pivot stays put under rotation";

    // With no width left, a screen point has no single local x, so even the pivot accepted above
    // is refused.
    element->transform().SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*element, {680, 380}, nullptr, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*element, {680, 380}));
}

}  // namespace
}  // namespace engine::test
