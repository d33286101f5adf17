/*
 * Loads the shipped Menu and Prologue scenes at a landscape and a portrait size and walks through
 * them as a player would. Load sets the screen, starts the services and brings the scene up; the
 * tests then press buttons, let time run and compare world bounds with the screen. The last test
 * also lays each caption out with Dear ImGui to see whether its wrapped lines fit the box in every
 * language.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "Assets/Scripts/LocalizationService.h"
#include "Engine/UI/Font.h"
#include "Packages/Localization/LocalizationManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"

namespace {

// The shipped scenes load (every type and field name is known), run, and keep their texts
// on screen at a landscape 1280x720 and a portrait phone 1080x1920.
class ShippedScenesTest : public grell::testing::MenuAndPlayerFixture {
protected:
    // The size is set before the scene loads, so its first layout is already made for the tested
    // screen. The three frames afterwards let the scene start up before anything is measured.
    void Load(const std::string& scene, int width, int height) {
        engine::Screen::SetSize(width, height);
        StartSdk();
        engine::SceneFile::Install(*engine_);
        engine_->LoadSceneNow(scene);
        Tick(3);
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on with its next line.
    // The far edges get half a pixel of slack for scaled layouts; the near edges get none.
    void ExpectOnScreen(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        const engine::Rect bounds = object->GetComponent<engine::RectTransform>()->WorldBounds();
        EXPECT_GE(bounds.x, 0.0f) << name;
        EXPECT_GE(bounds.y, 0.0f) << name;
        EXPECT_LE(bounds.xMax(), static_cast<float>(engine::Screen::Width()) + 0.5f) << name;
        EXPECT_LE(bounds.yMax(), static_cast<float>(engine::Screen::Height()) + 0.5f) << name;
    }
    // Invokes the click handlers directly, without a pointer event, so it tells nothing about
    // whether the button can be reached by touch.
    void Click(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->OnClick().Invoke();
    }
};

struct ScreenCase {
    int width, height;
};

class MenuSceneTest : public ShippedScenesTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(MenuSceneTest, MenuLoadsLocalizedOnScreenAndLeadsToThePrologue) {
    Load("Menu", GetParam().width, GetParam().height);
    for (const char* name : {"Title", "NewGameButton", "ContinueButton", "SoundButton", "LinkButton"})
        ExpectOnScreen(name);
    // Looks for the label below the button itself, so another object called Label cannot be picked
    // up. The expected words are English, which the test relies on being the current language.
    EXPECT_EQ(Find("NewGameButton")->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text(),
              "New Game");
    Click("NewGameButton");
    Tick();
    ExpectOnScreen("TextLoading");
    RunFor(5.2);
    ExpectOnScreen("ButtonStart");
    Click("ButtonStart");
    Tick();
    EXPECT_EQ(engine_->ActiveSceneName(), "Prologue");
}

TEST_P(MenuSceneTest, PrologueShowsItsCaptionsAndEndsWithTheStartButton) {
    Load("Prologue", GetParam().width, GetParam().height);
    RunFor(2.6);
    EXPECT_EQ(audio().OneShots().size(), 1u);
    ExpectOnScreen("Caption");
    // With one-second fades and a 4 s hold, as timed in the PrologueSystem tests, a slide takes 6
    // s, and four of them end at 0.5 + 4 * 6 = 24.5 s. The two runs add up to 24.8 s, just past
    // that, with one sound for each slide.
    RunFor(22.2);
    ExpectOnScreen("ButtonStart");
    EXPECT_EQ(audio().OneShots().size(), 4u);
}

// Lines a caption wraps into, laid out as the UI backend does (Dear ImGui's word wrap) in the
// default face at `pixelSize`.
class CaptionMeasure {
public:
    // CreateContext makes the new context current only if there is none yet, and GetIO reads the
    // current one. Keep at most one of these objects alive at a time, as the loop below does.
    explicit CaptionMeasure(float pixelSize) : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
        builder.AddRanges(io.Fonts->GetGlyphRangesCyrillic());
        // Adds letters beyond the default Latin range, such as the Turkish "ş" (U+015F). A glyph
        // missing from the atlas would be measured with the fallback's width and could move the
        // line breaks.
        static const ImWchar latinExtended[] = {0x0100, 0x024F, 0};
        builder.AddRanges(latinExtended);
        builder.BuildRanges(&ranges_);
        // ImGui keeps the pointer to the ranges until the atlas is built, which is why they live
        // in a member and not in a local of the builder.
        font_ = io.Fonts->AddFontFromFileTTF(engine::Font::Default()->File().string().c_str(), pixelSize, nullptr,
                                             ranges_.Data);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // Called for its side effect: it builds the atlas, and the glyph widths that CalcTextSizeA
        // needs exist only after that. The pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~CaptionMeasure() { ImGui::DestroyContext(context_); }
    bool Loaded() const { return font_ != nullptr; }
    // FLT_MAX switches off the cut-off by width, so lines break only at `wrapWidth`. The height is
    // the number of lines times the font size: three lines at 30 pixels give 90.
    float WrappedHeight(const std::string& text, float wrapWidth) const {
        return font_->CalcTextSizeA(font_->FontSize, FLT_MAX, wrapWidth, text.c_str(), text.c_str() + text.size()).y;
    }

private:
    ImGuiContext* context_;
    ImVector<ImWchar> ranges_;
    ImFont* font_ = nullptr;
};

// Strict comparisons, so rectangles that merely share an edge do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The start button shows over the last slide: no line of any caption, in any language the
// game ships, may lie under it, and every caption's wrapped lines fit inside its box.
TEST_P(MenuSceneTest, PrologueCaptionsFitTheirBoxesClearOfTheStartButtonInEveryLanguage) {
    Load("Prologue", GetParam().width, GetParam().height);
    RunFor(25.0);  // to the end of the slide show, where the button shows
    ASSERT_NE(Find("ButtonStart"), nullptr);
    const engine::Rect button = Find("ButtonStart")->GetComponent<engine::RectTransform>()->WorldBounds();
    std::vector<engine::GameObject*> captions;
    for (int i = 1; i <= 4; ++i) {
        engine::GameObject* slide = Find("Slide" + std::to_string(i));
        ASSERT_NE(slide, nullptr);
        // Each slide has a child called Caption, so it is looked up through its slide. The scene
        // is not reloaded below, so the pointers stay good for all languages.
        captions.push_back(&slide->transform().Find("Caption")->gameObject());
    }
    localization::LocalizationManager& localization = LocalizationService::Manager();
    for (const char* language : {"English", "Russian", "Turkish", "German", "Spanish", "French"}) {
        localization.SetCurrentLanguage(language);
        // Gives the captions a frame to take up the new language before they are read.
        Tick();
        for (engine::GameObject* caption : captions) {
            const auto* rect = caption->GetComponent<engine::RectTransform>();
            const auto* text = caption->GetComponent<engine::Text>();
            const engine::Rect box = rect->WorldBounds();
            const std::string where = std::string(language) + " " + caption->transform().Parent()->gameObject().Name();
            EXPECT_FALSE(Overlap(box, button))
                << where << " caption " << box.x << "," << box.y << " " << box.width << "x" << box.height << " button "
                << button.x << "," << button.y << " " << button.width << "x" << button.height;
            // Bounds are in screen pixels and Size is in the canvas's own units, so the quotient
            // is the canvas scale. A box of size 1440 shown 960 pixels wide gives 2/3, and a font
            // size of 36 becomes 24 pixels.
            const float scale = box.width / rect->Size().x;
            const float pixelSize = std::round(static_cast<float>(text->FontSize()) * scale);
            CaptionMeasure measure(pixelSize);
            ASSERT_TRUE(measure.Loaded());
            // An empty caption would fit any box, so the height check would pass without testing
            // anything.
            ASSERT_FALSE(text->text().empty()) << where;
            EXPECT_LE(measure.WrappedHeight(text->text(), box.width), box.height) << where << ": " << text->text();
        }
    }
    // The manager is reached through a static call and outlives this test, so the language is put
    // back for tests that expect English text.
    localization.SetCurrentLanguage("English");
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuSceneTest, ::testing::Values(ScreenCase{1280, 720}, ScreenCase{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenCase>& testInfo) {
                             return std::to_string(testInfo.param.width) + "x" + std::to_string(testInfo.param.height);
                         });

}  // namespace
