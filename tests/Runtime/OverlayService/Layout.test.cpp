// The base elements' rectangles, font sizes and padding on the reference screen.
#include <gtest/gtest.h>

#include "Runtime/OverlayService/BaseElements/CountdownNotification.h"
#include "Runtime/OverlayService/BaseElements/PopupOneButton.h"
#include "Runtime/OverlayService/BaseElements/PopupTwoButtons.h"
#include "Runtime/OverlayService/BaseElements/ShadowMessage.h"

namespace dorvane::VantorGames::OverlayService {
namespace {

// The base elements leave Localize to the modules.
template <class Element>
struct Plain final : Element {
    void Localize(Interfaces::LanguageType) override {}
};

// The screen the expected numbers are written for: its vertical centre is 960, and an element 800
// wide is centred at x = (1080 - 800) / 2 = 140.
const ResponsiveValues reference(1080, 1920);
const engine::RectOffset referencePadding{25, 25, 0, 25};

TEST(Layout, CountdownNotificationSitsFlushRightOneBaseHeightAboveTheBottom) {
    Plain<CountdownNotification> element;
    element.Recalculate(reference);
    // The right edge is 280 + 800 = 1080, flush with the screen. The bottom edge is 1520 + 200 =
    // 1720, which leaves one height of 200 below it.
    EXPECT_EQ(element.notificationRect, engine::Rect(280, 1520, 800, 200));
    EXPECT_EQ(element.notificationStyle.fontSize, 55);
}

TEST(Layout, PopupOneButtonIsA650PixelBlockCentredVertically) {
    Plain<PopupOneButton> element;
    element.Recalculate(reference);
    // The block is 400 for the message, 50 of gap and 200 for the button, 650 in all, so it
    // reaches 325 to either side of 960: from 635 to 1285.
    EXPECT_EQ(element.messageRect, engine::Rect(140, 960 - 250 - 75, 800, 400));
    EXPECT_EQ(element.buttonRect, engine::Rect(140, 960 + 50 + 75, 800, 200));
    EXPECT_EQ(element.messageRect.y, 960 - 325) << "the block starts 325 above the centre";
    EXPECT_EQ(element.buttonRect.yMax(), 960 + 325) << "and ends 325 below it";
    EXPECT_EQ(element.buttonRect.y - element.messageRect.yMax(), 50);
    for (const engine::GUIStyle* style : {&element.messageStyle, &element.buttonStyle}) {
        EXPECT_EQ(style->fontSize, 55);
        EXPECT_EQ(style->padding, referencePadding);
    }
}

TEST(Layout, PopupTwoButtonsPutsTheMessageAboveTheCentreLine) {
    Plain<PopupTwoButtons> element;
    element.Recalculate(reference);
    EXPECT_EQ(element.messageRect, engine::Rect(140, 960 - 400 - 50, 800, 400));
    // Here the centre line is the top of the first button, not the middle of the block. The
    // message spans 510 to 910 and the buttons 960 to 1160 and 1210 to 1410.
    EXPECT_EQ(element.firstButtonRect, engine::Rect(140, 960, 800, 200));
    EXPECT_EQ(element.secondButtonRect, engine::Rect(140, 960 + 200 + 50, 800, 200));
    EXPECT_EQ(element.messageRect.yMax(), 960 - 50) << "one base spacing above the centre line";
    for (const engine::GUIStyle* style :
         {&element.messageStyle, &element.firstButtonStyle, &element.secondButtonStyle}) {
        EXPECT_EQ(style->fontSize, 55);
        EXPECT_EQ(style->padding, referencePadding);
    }
}

TEST(Layout, ShadowMessageCoversTheScreenInTheHeaderSize) {
    Plain<ShadowMessage> element;
    element.Recalculate(reference);
    EXPECT_EQ(element.shadowRect, engine::Rect(0, 0, 1080, 1920));
    // Larger than the 55 used by the other elements on the same screen.
    EXPECT_EQ(element.shadowStyle.fontSize, 75);
}

TEST(Layout, FollowsTheScreenOnTheNextRecalculate) {
    Plain<CountdownNotification> element;
    element.Recalculate(reference);
    // The same element is recalculated, so nothing from the first screen may remain.
    element.Recalculate(ResponsiveValues(1920, 1080));
    // Sizes shrink by 1080 / 1920 = 0.5625: 800 becomes 450 and 200 becomes 112.5. The top lies
    // two heights, 225, above the bottom edge.
    EXPECT_EQ(element.notificationRect, engine::Rect(1920 - 450, 1080 - 225, 450, 112.5f));
    // 55 * 0.5625 is 30.94, rounded to a whole size.
    EXPECT_EQ(element.notificationStyle.fontSize, 31);
}

}  // namespace
}  // namespace dorvane::VantorGames::OverlayService
