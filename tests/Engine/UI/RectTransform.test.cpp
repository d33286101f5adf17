/*
 * Checks how a RectTransform turns anchors, pivot, offset and size delta into a local rectangle
 * and screen bounds, and how it reacts to later changes. The fixture lays out a canvas with a
 * centred parent, and the tests hang children on either of them. A table of cases covers the
 * layout arithmetic. The remaining tests cover moves made through the transform instead of the
 * anchored position, and the callback sent when a computed size changes. Where a test reads a
 * value before calling Tick(), it expects the setter alone to have brought it up to date.
 */
#include "Engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include "Engine/UI/IRectTransformListener.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

class RectTransformTest : public UIFixture {
protected:
    // A 1280x720 canvas at scale 1, with a 400x200 parent centred on it.
    void SetUp() override {
        canvas = MakeCanvas();
        parent = MakeElement(canvas, "Parent", {0.0f, 0.0f}, {400.0f, 200.0f});
        // Lays out the canvas and parent first, so each test starts from settled positions.
        Tick();
    }
    GameObject* canvas = nullptr;
    GameObject* parent = nullptr;
};

// One row of layout inputs with both expected results. Per axis, the size is the anchor span times
// the parent's size, plus sizeDelta: anchors 0 to 1 across the 400 wide parent with a delta of -20
// give 380.
struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Its corner is minus pivot times size, so anchoredPosition has no part in it: "centred" and
    // "offset" share the same local rectangle. A top-right pivot on a 60x40 element gives a corner
    // of (-60, -40).
    Rect local;   // Rect(), relative to the pivot
    Rect screen;  // world bounds in pixels, origin bottom left
};

class RectTransformLayout : public RectTransformTest, public ::testing::WithParamInterface<LayoutCase> {};

// The parent spans x 440..840, y 260..460 on the screen.
TEST_P(RectTransformLayout, ComputesRectAndScreenBounds) {
    const LayoutCase c = GetParam();
    // Starts with zero position and size; the setters below supply every value of the case.
    GameObject* child = MakeElement(parent, "Child", {}, {});
    auto* rect = child->GetComponent<RectTransform>();
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);
    Tick();
    EXPECT_EQ(rect->Rect(), c.local) << c.name;
    // The pivot lands at the anchor point plus anchoredPosition, and the corner follows from it.
    // For "offset" that is (640, 360) + (30, -20) = (670, 340), less half of 100x50, giving (620,
    // 315).
    const Rect screen = rect->WorldBounds();
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f) << c.name;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f) << c.name;
    EXPECT_NEAR(screen.width, c.screen.width, 1e-3f) << c.name;
    EXPECT_NEAR(screen.height, c.screen.height, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Anchors, RectTransformLayout,
                         ::testing::Values(LayoutCase{"centred",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {100, 50},
                                                      {-50, -25, 100, 50},
                                                      {590, 335, 100, 50}},
                                           LayoutCase{"offset",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {30, -20},
                                                      {100, 50},
                                                      {-50, -25, 100, 50},
                                                      {620, 315, 100, 50}},
                                           LayoutCase{"bottom-left corner, pivot at its own corner",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {10, 10},
                                                      {60, 40},
                                                      {0, 0, 60, 40},
                                                      {450, 270, 60, 40}},
                                           LayoutCase{"top-right corner, pivot top-right",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-5, -5},
                                                      {60, 40},
                                                      {-60, -40, 60, 40},
                                                      {775, 415, 60, 40}},
                                           LayoutCase{"stretch both ways with a 10 px margin",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {-20, -20},
                                                      {-190, -90, 380, 180},
                                                      {450, 270, 380, 180}},
                                           LayoutCase{"stretch horizontally along the top",
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, 0},
                                                      {0, 30},
                                                      {-200, -30, 400, 30},
                                                      {440, 430, 400, 30}},
                                           LayoutCase{"stretch with pivot off centre",
                                                      {0, 0},
                                                      {1, 0.5f},
                                                      {0, 0},
                                                      {5, 0},
                                                      {0, 0},
                                                      {0, 0, 400, 100},
                                                      {445, 260, 400, 100}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& testInfo) {
                             // GoogleTest allows no spaces or punctuation such as commas in
                             // parameter names, so the index names the test and the readable name
                             // goes into the failure messages.
                             return "case" + std::to_string(testInfo.index);
                         });

TEST_F(RectTransformTest, SettingTheTransformDirectlyMovesTheAnchoredPosition) {
    auto* rect = MakeElement(parent, "Child", {0, 0}, {10, 10})->GetComponent<RectTransform>();
    // Goes past the anchored position and writes the underlying transform, leaving the two to be
    // reconciled by the next layout.
    rect->transform().SetLocalPosition({25.0f, -5.0f, 0.0f});
    Tick();  // the next layout adopts the move instead of undoing it
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(25.0f, -5.0f));
    EXPECT_EQ(glm::vec2(rect->LocalPosition()), glm::vec2(25.0f, -5.0f));

    rect->SetPosition({100.0f, 100.0f, 0.0f});  // screen pixels
    // Read before any Tick(), so SetPosition itself must have updated the anchored position. The
    // anchor point is the parent's centre at (640, 360), hence (-540, -260).
    EXPECT_NEAR(rect->AnchoredPosition().x, 100.0f - 640.0f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 100.0f - 360.0f, 1e-3f);
    Tick();
    // A layout pass must now reproduce the requested screen position, not move the element back.
    EXPECT_NEAR(rect->Position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rect->Position().y, 100.0f, 1e-3f);
}

// Counts the callbacks and records the size seen inside each one, which shows that the new size is
// already readable when listeners are told. It needs a RectTransform on the same object.
class DimensionsProbe final : public Component, public IRectTransformListener {
public:
    void OnRectTransformDimensionsChange() override {
        ++changes;
        lastSize = GetComponent<RectTransform>()->Size();
    }
    int changes = 0;
    glm::vec2 lastSize{0.0f};
};

TEST_F(RectTransformTest, NotifiesComponentsWhenTheComputedSizeChanges) {
    // Stretched over the whole canvas: its size follows the screen.
    GameObject* panel = MakeElement(canvas, "Panel", {}, {});
    auto* rect = panel->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Added after the anchors are set, so the change to the full canvas size is over before
    // counting starts.
    auto* probe = panel->AddComponent<DimensionsProbe>();
    Tick(3);
    EXPECT_EQ(probe->changes, 0) << "an unchanged size is not news";

    // With anchors 0 to 1 and no size delta the panel takes the canvas size exactly, so one resize
    // must give one callback with 1024x768.
    Screen::SetSize(1024, 768);
    Tick();
    EXPECT_EQ(probe->changes, 1);
    EXPECT_EQ(probe->lastSize, glm::vec2(1024.0f, 768.0f));

    rect->SetAnchoredPosition({40.0f, 0.0f});  // moving keeps the size
    Tick();
    EXPECT_EQ(probe->changes, 1);

    // No Tick() follows, so the callback has to come from within the setter. The width becomes
    // 1024 - 100 = 924 and the height stays at 768.
    rect->SetSizeDelta({-100.0f, 0.0f});
    EXPECT_EQ(probe->changes, 2) << "a setter lays out at once";
    EXPECT_EQ(probe->lastSize, glm::vec2(924.0f, 768.0f));
}

}  // namespace
}  // namespace engine::test
