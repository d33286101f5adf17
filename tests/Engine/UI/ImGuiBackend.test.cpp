// The ImGui backend drawing into an offscreen GL window: a canvas with a sprite image, a
// colour image and a text, then an immediate-mode box with text on top. The picture is saved
// under the temp folder (grell-ui-tests/ImGuiBackend.png) for a look.
#include "Engine/UI/ImGuiBackend.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "tests/Engine/UI/FontMutations.h"
#include "tests/Support/ImGuiCapture.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Render/ImageData.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/GUI.h"
#include "Engine/UI/UISubsystem.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

constexpr int kWidth = 640, kHeight = 360;

using grell::testing::DistinctColours;

class PauseBox final : public Component {
protected:
    void OnGUI() override {
        GUIStyle style;
        style.fontSize = 32;
        style.normal.background = {0.8f, 0.1f, 0.1f, 1.0f};
        style.normal.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
        style.alignment = TextAnchor::MiddleCenter;
        GUI::Box({360, 40, 250, 120}, "Pause", style);
    }
};

// Orange text on a blue box: the text's pixels must be blends of the two.
constexpr glm::vec4 kBoxBlue{0.1f, 0.1f, 0.5f, 1.0f}, kTextOrange{1.0f, 0.6f, 0.1f, 1.0f};
class OrangeTextBox final : public Component {
protected:
    void OnGUI() override {
        GUIStyle style;
        style.fontSize = 40;
        style.normal.background = kBoxBlue;
        style.normal.textColor = kTextOrange;
        style.alignment = TextAnchor::MiddleCenter;
        GUI::Box({40, 40, 400, 120}, "Mwq Grell", style);
    }
};

// Korean and Japanese in the CJK font: Hangul and these ideographs are outside the face's
// base ranges, so the backend must fetch them. U+0905 (Devanagari) is in no CJK font.
constexpr const char* kCjkText = "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xE6\x97\xA5\xE6\x9C\xAC";  // 한국어 日本
constexpr const char* kMissingText = "\xE0\xA4\x85";                                               // अ

class CjkBox final : public Component {
public:
    std::string text = kCjkText;
    std::shared_ptr<Font> font = Font::Cjk();

protected:
    void OnGUI() override {
        GUIStyle style;
        style.font = font;
        style.fontSize = 40;
        style.normal.background = {0.1f, 0.1f, 0.5f, 1.0f};
        style.normal.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
        style.alignment = TextAnchor::MiddleCenter;
        GUI::Box({40, 40, 400, 120}, text, style);
    }
};

engine::ImageData ReadBack() { return grell::testing::ReadBackWindow(kWidth, kHeight); }

void ExpectColour(const engine::ImageData& image, int x, int y, glm::u8vec4 expected, const char* what) {
    const glm::u8vec4 p = image.At(x, y);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], expected[i], 3) << what << " at (" << x << ", " << y << ")";
}

class ImGuiBackendTest : public UIFixture {
protected:
    void SetUp() override {
        WindowSettings window;
        window.width = kWidth;
        window.height = kHeight;
        window.resizable = false;
        window.title = "ui tests";
        gl = &grell::testing::OffscreenGl::Shared(window);
        if (!gl->Ready()) GTEST_SKIP() << "no offscreen GL context: " << gl->error;
    }
    void TearDown() override {
        if (ui_) engine_->RemoveSubsystem(ui_.get());
        engine_->RemoveSubsystem(&clear);
        engine_.reset();
        ui_.reset();  // ImGui's GL objects go while the context is still there
    }

    std::unique_ptr<ImGuiBackend> MakeBackend(std::function<bool(const glm::vec4*)> finishBeneath = {}) {
        auto backend = grell::testing::MakeImGuiBackend(*gl, error, std::move(finishBeneath));
        EXPECT_TRUE(backend) << error;
        return backend;
    }

    // Swaps the null backend of the fixture for ImGui, behind the clearing "scene" pass, at
    // the offscreen window's size.
    ImGuiBackend* InstallImGui(std::function<bool(const glm::vec4*)> finishBeneath = {}) {
        Screen::SetSize(kWidth, kHeight);
        engine_->RemoveSubsystem(ui_.get());
        engine_->RemoveSubsystem(&clear);
        ui_.reset();
        auto backend = MakeBackend(std::move(finishBeneath));
        if (!backend) return nullptr;
        ImGuiBackend* imgui = backend.get();
        ui_ = std::make_unique<UISubsystem>(std::move(backend));
        engine_->AddSubsystem(&clear);
        engine_->AddSubsystem(ui_.get());
        return imgui;
    }

    std::string error;
    grell::testing::OffscreenGl* gl = nullptr;
    grell::testing::ClearScreen clear{kWidth, kHeight, {0.1f, 0.1f, 0.12f, 1.0f}};
};

TEST_F(ImGuiBackendTest, DrawsCanvasAndImmediateModeBoxAboveTheScene) {
    const auto assets = data.Path() / "Assets";
    std::filesystem::create_directories(assets / "Resources" / "UI");
    // Blue on top, yellow below: the sprite must come out the right way up.
    engine::ImageData sprite(4, 4, {40, 90, 230, 255});
    for (int x = 0; x < 4; ++x)
        for (int y = 2; y < 4; ++y) sprite.Set(x, y, {230, 200, 40, 255});
    ASSERT_TRUE(WritePng(sprite, (assets / "Resources" / "UI" / "Blue.png").string()));
    Resources::SetAssetsRoot(assets);

    ImGuiBackend* imgui = InstallImGui();
    ASSERT_TRUE(imgui);

    SceneFile::BuildFromText(*engine_, R"({"objects": [
        {"name": "Gui", "components": [{"type": "PauseBoxForTest"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
         "children": [
           {"name": "Sprite", "components": [
             {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
              "anchoredPosition": [20, -20], "sizeDelta": [120, 120]},
             {"type": "Image", "sprite": "UI/Blue"}]},
           {"name": "Panel", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [20, 20], "sizeDelta": [300, 120]},
             {"type": "Image", "color": [0.1, 0.7, 0.2, 1]}],
            "children": [
              {"name": "Label", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]},
                {"type": "Text", "text": "Find the voice", "fontSize": 28, "color": [1, 1, 1, 1],
                 "alignment": "MiddleCenter"}]}]}]}]})",
                             "gl ui");
    Tick(3);  // the first frame asks for the font sizes, the next one rasterises them
    const engine::ImageData image = ReadBack();
    const auto dir = std::filesystem::temp_directory_path() / "grell-ui-tests";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(WritePng(image, (dir / "ImGuiBackend.png").string()));

    // Rectangles below are top-down pixels.
    ExpectColour(image, 5, 5, {26, 26, 31, 255}, "the cleared scene");
    ExpectColour(image, 80, 35, {40, 90, 230, 255}, "the sprite's upper half");
    ExpectColour(image, 80, 125, {230, 200, 40, 255}, "the sprite's lower half");
    ExpectColour(image, 25, 335, {26, 179, 51, 255}, "the panel");
    ExpectColour(image, 365, 45, {204, 26, 26, 255}, "the box");
    EXPECT_GT(DistinctColours(image, 40, 240, 300, 320), 8u) << "the canvas text is drawn";
    EXPECT_GT(DistinctColours(image, 420, 70, 550, 130), 8u) << "the box text is drawn";
    EXPECT_EQ(DistinctColours(image, 365, 45, 380, 60), 1u) << "the box corner is flat";

    const auto sizes = imgui->LoadedSizes(*Font::Default());
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), 32), sizes.end());
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), 28), sizes.end());
}

// The glyphs' coverage is the text's alpha and nothing else: a texel must tint nothing and
// cover nothing outside the glyph (the atlas texture samples as white with that alpha).
TEST_F(ImGuiBackendTest, TextIsItsColourBlendedOverTheBoxByCoverageOnly) {
    ASSERT_TRUE(InstallImGui());
    engine_->CreateGameObject("Box")->AddComponent<OrangeTextBox>();
    Tick(3);
    const engine::ImageData image = ReadBack();
    const glm::vec3 box = glm::vec3(kBoxBlue) * 255.0f, text = glm::vec3(kTextOrange) * 255.0f;
    int covered = 0, full = 0;
    for (int y = 45; y < 155; ++y)
        for (int x = 45; x < 435; ++x) {
            const glm::vec3 p = glm::vec3(image.At(x, y));
            const float coverage = (p.r - box.r) / (text.r - box.r);  // red differs most
            const glm::vec3 expected = box + coverage * (text - box);
            ASSERT_NEAR(p.g, expected.g, 6.0f) << "at (" << x << ", " << y << ")";
            ASSERT_NEAR(p.b, expected.b, 6.0f) << "at (" << x << ", " << y << ")";
            ASSERT_GE(coverage, -0.03f) << "at (" << x << ", " << y << ")";
            ASSERT_LE(coverage, 1.03f) << "at (" << x << ", " << y << ")";
            if (coverage > 0.05f) ++covered;
            if (coverage > 0.95f) ++full;
        }
    EXPECT_GT(covered, 400) << "the text is drawn";
    EXPECT_GT(full, 100) << "the glyphs' cores are the text's own colour";
    // Glyphs have soft edges; a quad drawn solid would be nearly all full cover.
    EXPECT_GT(covered - full, covered / 4)
        << "only the glyphs are covered, not their quads (" << covered << " covered, " << full << " fully)";
}

TEST_F(ImGuiBackendTest, RasterisesCjkCharactersWhenATextFirstNeedsThem) {
    if (!Font::Cjk()->HasCjkGlyphs()) GTEST_SKIP() << "no CJK font installed";
    ImGuiBackend* imgui = InstallImGui();
    ASSERT_TRUE(imgui);
    auto* box = engine_->CreateGameObject("Box")->AddComponent<CjkBox>();

    Tick(1);  // the face's first size is asked for
    Tick(1);  // its glyphs beyond the base ranges are asked for; the text waits
    EXPECT_FALSE(imgui->HasGlyphs(*Font::Cjk(), kCjkText));
    Tick(1);
    EXPECT_TRUE(imgui->HasGlyphs(*Font::Cjk(), kCjkText));
    const engine::ImageData image = ReadBack();
    const auto dir = std::filesystem::temp_directory_path() / "grell-ui-tests";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(WritePng(image, (dir / "ImGuiBackendCjk.png").string()));
    EXPECT_GT(DistinctColours(image, 60, 60, 420, 140), 8u) << "the Korean and Japanese text is drawn";

    // A character the font lacks is asked for once, not rebuilt for at every frame.
    box->text = std::string(kCjkText) + kMissingText;
    Tick(3);
    const std::size_t builds = imgui->AtlasBuilds();
    Tick(5);
    EXPECT_EQ(imgui->AtlasBuilds(), builds);
    EXPECT_FALSE(imgui->HasGlyphs(*Font::Cjk(), kMissingText));
    EXPECT_GT(DistinctColours(ReadBack(), 60, 60, 420, 140), 8u) << "drawn with the fallback glyph";
}

// A face starts with ASCII; a text in another script brings that script's whole block into
// the atlas with one rebuild, so the next text in the same language is drawn at once.
struct BlockCase {
    const char* name;
    const char* text;     // its first word needs the block
    const char* sibling;  // other characters of the same block, in no text before
    friend void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }
};

class GlyphBlockTest : public ImGuiBackendTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(GlyphBlockTest, ATextBringsItsWholeBlockWithOneRebuild) {
    const BlockCase& c = GetParam();
    if (Font::Default()->File().empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    ImGuiBackend* imgui = InstallImGui();
    ASSERT_TRUE(imgui);
    auto* box = engine_->CreateGameObject("Box")->AddComponent<CjkBox>();
    box->font = Font::Default();
    box->text = "Find the voice";
    Tick(3);
    ASSERT_TRUE(imgui->HasGlyphs(*Font::Default(), "Find the voice"));
    EXPECT_FALSE(imgui->HasGlyphs(*Font::Default(), c.text)) << "only ASCII before a text asks";
    EXPECT_FALSE(imgui->HasGlyphs(*Font::Default(), c.sibling));
    const std::size_t builds = imgui->AtlasBuilds();

    box->text = c.text;
    Tick(1);  // asks for the block; the text waits for it
    Tick(2);
    EXPECT_EQ(imgui->AtlasBuilds(), builds + 1);
    EXPECT_TRUE(imgui->HasGlyphs(*Font::Default(), c.text));
    EXPECT_TRUE(imgui->HasGlyphs(*Font::Default(), c.sibling)) << "the rest of the block came with it";
    EXPECT_GT(DistinctColours(ReadBack(), 60, 60, 420, 140), 8u) << "the text is drawn";

    // Another text of the block is drawn from this atlas.
    box->text = c.sibling;
    Tick(3);
    EXPECT_EQ(imgui->AtlasBuilds(), builds + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, GlyphBlockTest,
    ::testing::Values(BlockCase{"German", "T\xC3\xBCr", "\xC3\xA9\xC3\xB1"},                      // Tür / éñ
                      BlockCase{"Turkish", "\xC5\x9F\xC4\xB1k", "\xC4\x9F\xC5\x81"},              // şık / ğŁ
                      BlockCase{"Greek", "\xCE\xA9\xCE\xBC", "\xCE\xB1\xCE\xB2"},                 // Ωμ / αβ
                      BlockCase{"Russian", "\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\x81\xD0\xB6"},       // При / Ёж
                      BlockCase{"Punctuation", "Wait\xE2\x80\xA6", "\xE2\x80\x94\xE2\x80\x99"}),  // Wait… / —’
    [](const ::testing::TestParamInfo<BlockCase>& testInfo) { return std::string(testInfo.param.name); });

// The atlas keeps no copy of a font file once its glyphs are uploaded (a CJK file is tens of
// megabytes): the next build reads the file again. One that has gone by then leaves the face
// drawn with the built-in font, said once, as a file that was never there.
TEST_F(ImGuiBackendTest, AFontFileIsReadAgainForEachBuildAndNotKeptBetween) {
    const std::vector<unsigned char> dejaVu = grell::testing::ReadBytes(grell::testing::kDejaVuSans);
    if (dejaVu.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const auto copy = data.Path() / "Copy.ttf";
    std::ofstream(copy, std::ios::binary)
        .write(reinterpret_cast<const char*>(dejaVu.data()), static_cast<std::streamsize>(dejaVu.size()));
    ImGuiBackend* imgui = InstallImGui();
    ASSERT_TRUE(imgui);
    auto* box = engine_->CreateGameObject("Box")->AddComponent<CjkBox>();
    auto font = std::make_shared<Font>(copy);
    box->font = font;
    box->text = "Find the voice";
    Tick(3);
    ASSERT_TRUE(imgui->HasGlyphs(*font, "Find the voice"));

    std::filesystem::remove(copy);
    box->text = "\xD0\x9F\xD1\x80\xD0\xB8";  // При: the Cyrillic block makes a new build
    Tick(3);
    const std::size_t builds = imgui->AtlasBuilds();
    Tick(3);
    EXPECT_EQ(imgui->AtlasBuilds(), builds);
    const std::string warning = "Font '" + copy.string() + "' could not be loaded; using the built-in font.";
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [&](const LogCapture::Line& line) { return line.text == warning; }),
              1);
    EXPECT_GT(DistinctColours(ReadBack(), 60, 60, 420, 140), 8u) << "drawn with the built-in font";
}

TEST_F(ImGuiBackendTest, AFontFileThatIsNoFontDrawsWithTheBuiltInFontAndIsTriedOnce) {
    const auto corrupt = data.Path() / "Corrupt.ttf";
    {
        std::ofstream out(corrupt, std::ios::binary);
        out << "not a font at all, just text in a file with a font's name";
    }
    std::vector<std::filesystem::path> files{corrupt, data.Path() / "Missing.ttf"};
    // Copies of DejaVu Sans that crashed the atlas build or stb_truetype's own set-up.
    const std::vector<unsigned char> dejaVu = grell::testing::ReadBytes(grell::testing::kDejaVuSans);
    if (!dejaVu.empty()) {
        const auto write = [&](const char* name, std::vector<unsigned char> bytes) {
            std::ofstream(data.Path() / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            files.push_back(data.Path() / name);
        };
        std::vector<unsigned char> shortIndex = dejaVu;
        grell::testing::PutU16(shortIndex, grell::testing::TableOffset(dejaVu, "head") + 50, 0);
        write("ShortIndex.ttf", shortIndex);
        write("HeaderOnly.ttf",
              {dejaVu.begin(), dejaVu.begin() + 12 + 16 * std::ptrdiff_t{grell::testing::U16At(dejaVu, 4)}});
        write("Tenth.ttf", {dejaVu.begin(), dejaVu.begin() + static_cast<long>(dejaVu.size() / 10)});
    }
    // One whose glyphs are 60 text lines tall (one wider than any atlas, and one that trips the
    // rasteriser's own assertion): the atlas used to take the face and drop that glyph unsaid.
    files.push_back(std::filesystem::path(GRELL_SOURCE_DIR) / "fuzz" / "regressions" / "font" /
                    "steep-edge-crossings-disagree-by-rounding.ttf");
    ImGuiBackend* imgui = InstallImGui();
    ASSERT_TRUE(imgui);
    auto* box = engine_->CreateGameObject("Box")->AddComponent<CjkBox>();

    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        box->font = std::make_shared<Font>(file);
        box->text = "Find the voice";
        Tick(3);
        const std::size_t builds = imgui->AtlasBuilds();
        Tick(5);
        EXPECT_EQ(imgui->AtlasBuilds(), builds) << "the broken face is not tried again every frame";
        EXPECT_GT(DistinctColours(ReadBack(), 60, 60, 420, 140), 8u) << "drawn with the built-in font";
        const std::string warning = "Font '" + file.string() + "' could not be loaded; using the built-in font.";
        EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                                [&](const LogCapture::Line& line) { return line.text == warning; }),
                  1);
    }
}

// A full-screen fill handed to the picture beneath (the renderer lays it there more cheaply)
// as the UI finishes it must leave the picture the UI draws itself: what lies under the fill, a text, a plain panel
// and a textured sprite, is drawn after it in colours that carry the fill. The stand-in for
// the renderer clears to the flat scene colour with the fill blended in.
struct FillCase {
    const char* name;
    glm::vec4 fill;
    bool spriteUnder;  // a textured image drawn before the fill
    bool handed;       // whether the fill may go beneath: textures under a non-black fill cannot
    friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }
};

class FullScreenFillTest : public ImGuiBackendTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FullScreenFillTest, HandedBeneathLeavesThePictureTheUIWouldDraw) {
    const FillCase& param = GetParam();
    const auto assets = data.Path() / "Assets";
    std::filesystem::create_directories(assets / "Resources" / "UI");
    engine::ImageData sprite(4, 4, {40, 90, 230, 255});
    for (int x = 0; x < 4; ++x) sprite.Set(x, 3, {230, 200, 40, 255});
    ASSERT_TRUE(WritePng(sprite, (assets / "Resources" / "UI" / "Blue.png").string()));
    Resources::SetAssetsRoot(assets);
    const std::string fillText = std::to_string(param.fill.r) + ", " + std::to_string(param.fill.g) + ", " +
                                 std::to_string(param.fill.b) + ", " + std::to_string(param.fill.a);
    const std::string spriteUnder = param.spriteUnder ? R"(
           {"name": "Sprite", "components": [
             {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
              "anchoredPosition": [20, -20], "sizeDelta": [120, 120]},
             {"type": "Image", "sprite": "UI/Blue"}]},)"
                                                      : "";
    SceneFile::BuildFromText(*engine_,
                             R"({"objects": [
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
         "children": [)" + spriteUnder +
                                 R"(
           {"name": "Hint", "components": [
             {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
              "anchoredPosition": [160, -20], "sizeDelta": [300, 40]},
             {"type": "Text", "text": "WASD - move", "fontSize": 28, "color": [0.9, 0.8, 0.2, 1]}]},
           {"name": "Badge", "components": [
             {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
              "anchoredPosition": [-20, -20], "sizeDelta": [100, 60]},
             {"type": "Image", "color": [0.2, 0.9, 0.3, 0.7]}]},
           {"name": "Dim", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"type": "Image", "color": [)" +
                                 fillText + R"(]}]},
           {"name": "Button", "components": [
             {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
              "anchoredPosition": [0, 40], "sizeDelta": [200, 80]},
             {"type": "Image", "color": [0.6, 0.1, 0.1, 0.95]}]}]}]})",
                             "fill beneath");

    ASSERT_TRUE(InstallImGui());
    Tick(3);  // the first frame asks for the font size, the next one rasterises it
    const engine::ImageData drawn = ReadBack();

    // What the stand-in for the renderer was asked each frame: a fill (alpha 0: none).
    std::vector<glm::vec4> asked;
    ASSERT_TRUE(InstallImGui([&asked](const glm::vec4* fill) {
        asked.push_back(fill ? *fill : glm::vec4(0.0f));
        if (!fill) return false;
        const glm::vec3 scene(0.1f, 0.1f, 0.12f);  // ClearScreen's colour
        const glm::vec3 under = scene * (1.0f - fill->a) + glm::vec3(*fill) * fill->a;
        grell::testing::ClearScreen(kWidth, kHeight, glm::vec4(under, 1.0f)).Render();
        return true;
    }));
    Tick(3);
    const engine::ImageData folded = ReadBack();
    const auto dir = std::filesystem::temp_directory_path() / "grell-ui-tests";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(WritePng(folded, (dir / (std::string("FillBeneath_") + param.name + ".png")).string()));

    const glm::vec4 expected = param.handed ? param.fill : glm::vec4(0.0f);
    EXPECT_EQ(asked, std::vector<glm::vec4>(3, expected)) << "asked once per frame";
    int worst = 0;
    glm::ivec2 at{0};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int i = 0; i < 3; ++i) {
                const int d = std::abs(int(drawn.At(x, y)[i]) - int(folded.At(x, y)[i]));
                if (d > worst) {
                    worst = d;
                    at = {x, y};
                }
            }
    EXPECT_LE(worst, 2) << "at (" << at.x << ", " << at.y << ")";
    // The parts under the fill are really there, dimmed: the hint text and the badge.
    EXPECT_GT(DistinctColours(folded, 160, 20, 400, 60), 4u) << "the hint under the fill";
    EXPECT_NE(folded.At(kWidth - 60, 40), folded.At(kWidth / 2, kHeight / 2)) << "the badge under the fill";
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FullScreenFillTest,
    ::testing::Values(FillCase{"BlackOverTextPanelAndSprite", {0.0f, 0.0f, 0.0f, 0.85f}, true, true},
                      FillCase{"ColouredOverTextAndPanel", {0.2f, 0.4f, 0.8f, 0.5f}, false, true},
                      FillCase{"ColouredOverASpriteIsDrawnByTheUI", {0.2f, 0.4f, 0.8f, 0.5f}, true, false}),
    [](const ::testing::TestParamInfo<FillCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ImGuiBackendTest, RefusesAMissingWindow) {
    ImGuiBackendSettings settings;
    std::string why;
    EXPECT_FALSE(ImGuiBackend::Create(settings, why));
    EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace engine::test

// Registered once for the scene above.
static const bool registeredPauseBox = [] {
    engine::TypeRegistry::Instance().AddComponent<engine::test::PauseBox>("PauseBoxForTest");
    engine::TypeRegistry::Instance().AddComponent<engine::test::OrangeTextBox>("OrangeTextBoxForTest");
    return true;
}();
