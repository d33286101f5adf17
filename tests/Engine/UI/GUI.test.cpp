/*
 * Drives the immediate-mode GUI through whole frames: a test puts GUI calls in the probe's draw
 * and scripts the mouse, and each Tick runs the OnGUI pass in which those calls draw and buttons
 * return their clicks. Results are read as click counts or as the commands the backend recorded
 * for the last frame. draw stays set between frames, so the same calls are made again on each Tick
 * until a test replaces it.
 */
#include "Engine/UI/GUI.h"

#include <gtest/gtest.h>

#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/Text.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

// Draws whatever the test put in `draw` in its OnGUI and counts the clicks of each button.
class GuiProbe final : public Component {
public:
    std::function<void(GuiProbe&)> draw;
    // Only ever increased, so a click reported again in a later pass shows up as 2.
    int clicks[2] = {0, 0};

protected:
    void OnGUI() override {
        // Empty until a test sets it, so the frame run by SetUp draws nothing.
        if (draw) draw(*this);
    }
};

class GUITest : public UIFixture {
protected:
    void SetUp() override {
        probe = engine_->CreateGameObject("Gui")->AddComponent<GuiProbe>();
        Tick();
    }
    // Screen positions for the mouse are bottom-up; GUI rectangles are top-down.
    static glm::vec2 Bottom(float x, float yTop) { return {x, 720.0f - yTop}; }
    GuiProbe* probe = nullptr;
};

TEST_F(GUITest, ButtonReportsExactlyOneClickInThePassOfTheRelease) {
    probe->draw = [](GuiProbe& p) {
        if (GUI::Button({100, 100, 200, 50}, "Close")) ++p.clicks[0];
    };
    Press(Bottom(150, 120));
    Tick();
    // Still inside the button (x 100 to 300, y 100 to 150 from the top), so this move must neither
    // click nor cancel the press.
    MouseTo(Bottom(160, 125));
    Tick(3);
    EXPECT_EQ(probe->clicks[0], 0) << "pressing and holding is not a click";
    Release(Bottom(160, 125));
    Tick();
    EXPECT_EQ(probe->clicks[0], 1);
    Tick(5);
    EXPECT_EQ(probe->clicks[0], 1);
}

TEST_F(GUITest, PressOrReleaseOutsideTheButtonIsNoClick) {
    probe->draw = [](GuiProbe& p) {
        if (GUI::Button({100, 100, 200, 50}, "Close")) ++p.clicks[0];
    };
    // A click needs both ends on the button: here only the release is, and in the second half only
    // the press.
    Press(Bottom(50, 50));  // outside
    Tick();
    Release(Bottom(150, 120));  // released over it
    Tick();
    Press(Bottom(150, 120));
    Tick();
    Release(Bottom(500, 500));  // dragged off before release
    Tick();
    EXPECT_EQ(probe->clicks[0], 0);
}

TEST_F(GUITest, OverlappingButtonsGiveTheClickOnlyToTheOneDrawnLast) {
    probe->draw = [](GuiProbe& p) {
        if (GUI::Button({100, 100, 200, 100}, "Lower")) ++p.clicks[0];
        if (GUI::Button({150, 150, 200, 100}, "Upper")) ++p.clicks[1];
    };
    // The point lies in both: Lower covers 100 to 300 by 100 to 200, Upper 150 to 350 by 150 to
    // 250. Lower's call comes first in the pass, so it has to return false before Upper's call is
    // even reached.
    Click(Bottom(175, 175));
    EXPECT_EQ(probe->clicks[0], 0);
    EXPECT_EQ(probe->clicks[1], 1);
}

TEST_F(GUITest, ATapWithinOneFrameClicksInTheNextPass) {
    probe->draw = [](GuiProbe& p) {
        if (GUI::Button({100, 100, 200, 50}, "Close")) ++p.clicks[0];
    };
    Press(Bottom(150, 120));
    Release(Bottom(150, 120));
    Tick();
    // The first pass after the tap reports nothing, the second reports the click and the third
    // must not repeat it. A caller that looked at the first pass only would miss the tap.
    EXPECT_EQ(probe->clicks[0], 0);
    Tick();
    EXPECT_EQ(probe->clicks[0], 1);
    Tick();
    EXPECT_EQ(probe->clicks[0], 1);
}

TEST_F(GUITest, CallsAreRecordedInOrderWithTheirStyles) {
    // Only the pointer is compared later, so the file need not exist.
    auto font = std::make_shared<Font>("/nonexistent/Custom.ttf");
    GUIStyle message;
    message.font = font;
    message.fontSize = 55;
    message.normal.textColor = {1, 1, 1, 1};
    message.normal.background = {0, 0, 0, 0.5f};
    message.padding = {25, 25, 0, 25};
    message.alignment = TextAnchor::MiddleCenter;
    message.wordWrap = true;
    GUIStyle plain;
    probe->draw = [&](GuiProbe&) {
        GUI::Box({0, 0, 1280, 720}, "", plain);
        GUI::Box({140, 100, 800, 400}, "Interstitial", message);
        GUI::Button({140, 550, 800, 200}, "Close", message);
    };
    Tick();
    const auto& frame = backend_->LastFrame();
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0].kind, UIDrawKind::Box);
    // plain sets no font or size, so the call must be recorded with the defaults filled in.
    EXPECT_EQ(frame[0].fontSize, GUIStyle::kDefaultFontSize);
    EXPECT_EQ(frame[0].font, Font::Default().get());
    EXPECT_EQ(frame[0].fillColor, glm::vec4(0.0f));
    EXPECT_EQ(frame[1].kind, UIDrawKind::Box);
    EXPECT_EQ(frame[1].text, "Interstitial");
    EXPECT_EQ(frame[1].rect, Rect(140, 100, 800, 400));
    EXPECT_EQ(frame[1].font, font.get());
    EXPECT_EQ(frame[1].fontSize, 55);
    EXPECT_EQ(frame[1].textColor, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(frame[1].fillColor, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(frame[1].padding, (RectOffset{25, 25, 0, 25}));
    EXPECT_EQ(frame[1].alignment, TextAnchor::MiddleCenter);
    EXPECT_TRUE(frame[1].wordWrap);
    EXPECT_EQ(frame[2].kind, UIDrawKind::Button);
    EXPECT_EQ(frame[2].text, "Close");
    for (const auto& c : frame) EXPECT_EQ(c.layer, UIDrawLayer::Gui);

    // The old lambda holds the styles by reference and they end with this body, so it must not run
    // after it.
    probe->draw = nullptr;
    Tick();
    EXPECT_TRUE(backend_->LastFrame().empty()) << "each frame starts empty";
}

TEST_F(GUITest, CanvasesAreDrawnBelowTheGuiWithOutlinesUnderTheirGraphic) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeElement(canvas, "Panel", {0, 0}, {200, 100});
    panel->AddComponent<Image>()->SetColor({1, 0, 0, 0.5f});
    auto* outline = panel->AddComponent<Outline>();
    outline->SetEffectColor({0, 0, 1, 1});
    outline->SetEffectDistance({2, -2});
    GameObject* label = MakeElement(panel, "Label", {0, 0}, {200, 100});
    label->AddComponent<Text>()->SetText("Hello");
    probe->draw = [](GuiProbe&) { GUI::Box({0, 0, 10, 10}, "on top"); };
    Tick();

    const auto& frame = backend_->LastFrame();
    // Four outline copies, the panel's image, the label's text and the GUI box, from bottom to
    // top.
    ASSERT_EQ(frame.size(), 7u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(frame[i].outline);
        EXPECT_EQ(frame[i].kind, UIDrawKind::Image);
        EXPECT_EQ(frame[i].fillColor, glm::vec4(0, 0, 1, 0.5f)) << "effect alpha follows the graphic's";
        // A 200-wide panel centred on 1280 starts at (1280 - 200) / 2 = 540, and the copies lie 2
        // to either side. The absolute value leaves their order open.
        EXPECT_NEAR(std::abs(frame[i].rect.x - 540.0f), 2.0f, 1e-3f);
    }
    EXPECT_FALSE(frame[4].outline);
    EXPECT_EQ(frame[4].rect, Rect(540, 310, 200, 100)) << "top-down pixels";
    EXPECT_EQ(frame[5].kind, UIDrawKind::Text);
    EXPECT_EQ(frame[5].text, "Hello");
    EXPECT_EQ(frame[6].layer, UIDrawLayer::Gui);

    outline->SetEnabled(false);
    Tick();
    // Only the four outline copies go: 7 - 4 = 3.
    EXPECT_EQ(backend_->LastFrame().size(), 3u);
}

TEST_F(GUITest, CallsOutsideTheGuiPassDrawNothing) {
    // No pass is running here, so the call must not be recorded, nor kept for the Tick that
    // follows.
    GUI::Box({0, 0, 10, 10}, "stray");
    EXPECT_FALSE(GUI::Button({0, 0, 10, 10}, "stray"));
    Tick();
    EXPECT_TRUE(backend_->LastFrame().empty());
}

}  // namespace
}  // namespace engine::test
