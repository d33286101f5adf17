#include "Engine/Render/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Render/Texture.h"
#include "GlTestContext.h"
#include "RoomScene.h"

namespace engine::test {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

class GlRenderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        grell::testing::OffscreenGl& context = SharedGlContext(kWidth, kHeight);
        if (!context.renderer) GTEST_SKIP() << "no offscreen GL context: " << context.error;
        renderer = context.renderer.get();
        QualitySettings::SetShadowsEnabled(true);
    }
    void TearDown() override { QualitySettings::SetShadowsEnabled(true); }

    ImageData RenderAndCapture(const RenderFrame& frame, const char* screenshotName = nullptr) {
        renderer->Render(frame);
        ImageData image = renderer->CaptureImage();
        if (screenshotName) WritePng(image, ScreenshotDir() + "/" + screenshotName);
        return image;
    }

    glm::ivec2 Pixel(const glm::vec3& world) const { return ToPixel(scene.frame.camera, kWidth, kHeight, world); }

    GlRenderBackend* renderer = nullptr;
    RoomScene scene{kWidth, kHeight};
};

TEST_F(GlRenderBackendTest, LitRoomShowsLightConeAndBoxShadow) {
    const ImageData image = RenderAndCapture(scene.frame, "lit_room.png");
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    float lo = 255, hi = 0;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) {
            const float b = Brightness(image, {x, y}, 0);
            lo = std::min(lo, b);
            hi = std::max(hi, b);
        }
    EXPECT_GT(hi, 60.0f) << "image is blank";
    EXPECT_GT(hi - lo, 40.0f) << "image is uniform";

    const float lit = Brightness(image, Pixel(scene.litPoint));
    const float shadowed = Brightness(image, Pixel(scene.shadowPoint));
    const float unlit = Brightness(image, Pixel(scene.unlitPoint));
    EXPECT_GT(lit, shadowed + 40.0f);
    EXPECT_GT(lit, unlit + 40.0f);
    EXPECT_TRUE(renderer->LastFrameStats().shadowsRendered);
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 6);
}

TEST_F(GlRenderBackendTest, ShadowsOffForTheApplicationLightsTheShadowedPoint) {
    const float withShadows = Brightness(RenderAndCapture(scene.frame), Pixel(scene.shadowPoint));
    QualitySettings::SetShadowsEnabled(false);
    const ImageData image = RenderAndCapture(scene.frame, "shadows_off.png");
    const float withoutShadows = Brightness(image, Pixel(scene.shadowPoint));
    EXPECT_GT(withoutShadows, withShadows + 40.0f);
    EXPECT_FALSE(renderer->LastFrameStats().shadowsRendered);
    EXPECT_EQ(renderer->LastFrameStats().shadowDrawCalls, 0);
    // The light itself stays on: only its shadow goes.
    EXPECT_GT(withoutShadows, Brightness(image, Pixel(scene.unlitPoint)) + 40.0f);
}

TEST_F(GlRenderBackendTest, EmissionShowsOnlyWhileTheKeywordIsEnabled) {
    struct Case {
        const char* name;
        bool keyword;
        glm::vec4 emission;
        bool glows;
    };
    const Case cases[] = {
        {"keyword and colour", true, {1.0f, 0.8f, 0.2f, 1}, true},
        {"colour without keyword", false, {1.0f, 0.8f, 0.2f, 1}, false},
        {"keyword with black", true, {0, 0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Material& lamp = scene.LampMaterial();
        lamp.SetColor("_EmissionColor", c.emission);
        if (c.keyword)
            lamp.EnableKeyword("_EMISSION");
        else
            lamp.DisableKeyword("_EMISSION");
        const glm::u8vec4 p = RenderAndCapture(scene.frame).At(Pixel(scene.lampCentre).x, Pixel(scene.lampCentre).y);
        if (c.glows) {
            EXPECT_GT(p.r, 230);
            EXPECT_GT(p.g, 180);
        } else {
            EXPECT_LT(p.r, 40);
        }
    }
}

bool BlocksUniform(const ImageData& image, int size) {
    for (int by = 0; by + size <= image.height; by += size)
        for (int bx = 0; bx + size <= image.width; bx += size)
            for (int y = by; y < by + size; ++y)
                for (int x = bx; x < bx + size; ++x)
                    if (image.At(x, y) != image.At(bx, by)) return false;
    return true;
}

TEST_F(GlRenderBackendTest, PixelatePassMakesEveryBlockOneColour) {
    EXPECT_FALSE(BlocksUniform(RenderAndCapture(scene.frame), 4))
        << "the scene alone must have detail finer than a block";
    scene.frame.imageEffect = &scene.pixelate;
    const ImageData image = RenderAndCapture(scene.frame, "pixelated.png");
    EXPECT_TRUE(renderer->LastFrameStats().imageEffectApplied);
    EXPECT_TRUE(BlocksUniform(image, 4));
    // The pass keeps the picture: the lit floor is still brighter than the shadow.
    EXPECT_GT(Brightness(image, Pixel(scene.litPoint), 0), Brightness(image, Pixel(scene.shadowPoint), 0) + 40.0f);
}

TEST_F(GlRenderBackendTest, VignetteAndGrainKeepBlocksWholeAndTheCentreUnchanged) {
    // A flat grey picture shows both plainly.
    scene.frame.items.clear();
    scene.frame.lights.clear();
    scene.frame.camera.clearColor = {0.5f, 0.5f, 0.5f, 1};
    scene.frame.imageEffect = &scene.pixelate;
    const ImageData plain = RenderAndCapture(scene.frame);
    const glm::ivec2 centre{kWidth / 2, kHeight / 2}, corner{2, 2};
    scene.pixelate.SetFloat("_Vignette", 0.6f);
    const ImageData vignetted = RenderAndCapture(scene.frame, "vignette.png");
    EXPECT_TRUE(BlocksUniform(vignetted, 4));
    EXPECT_NEAR(Brightness(vignetted, centre, 0), Brightness(plain, centre, 0), 2.0f);
    EXPECT_LT(Brightness(vignetted, corner, 0), Brightness(plain, corner, 0) - 30.0f);

    scene.pixelate.SetFloat("_Vignette", 0.0f);
    scene.pixelate.SetFloat("_Grain", 0.08f);
    scene.pixelate.SetFloat("_GrainSeed", 1.0f);
    const ImageData grainy = RenderAndCapture(scene.frame, "grain.png");
    EXPECT_TRUE(BlocksUniform(grainy, 4));
    int changed = 0;
    double sum = 0;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) {
            const float b = Brightness(grainy, {x, y}, 0);
            changed += std::abs(b - Brightness(plain, {x, y}, 0)) > 1.5f;
            sum += b;
        }
    const int blocks = (kWidth / 4) * (kHeight / 4);
    EXPECT_GT(changed, blocks / 2) << "grain must touch most blocks";
    EXPECT_NEAR(sum / blocks, Brightness(plain, centre, 0), 3.0) << "grain must not shift the level";
    scene.pixelate.SetFloat("_GrainSeed", 2.0f);
    const ImageData next = RenderAndCapture(scene.frame);
    EXPECT_NE(next.pixels, grainy.pixels) << "another seed, another grain";
}

// The vignette darkens each block by its centre's place on the output (not on the smaller
// image the pass shades, one texel per block): every block of a flat grey picture is the grey
// times the falloff at that block's centre.
TEST_F(GlRenderBackendTest, VignetteDarkensEachBlockByItsCentreOnTheOutput) {
    scene.frame.items.clear();
    scene.frame.lights.clear();
    scene.frame.camera.clearColor = {0.5f, 0.5f, 0.5f, 1};
    scene.frame.imageEffect = &scene.pixelate;
    const float grey = RenderAndCapture(scene.frame).At(0, 0).r;
    const float strength = 0.6f;
    scene.pixelate.SetFloat("_Vignette", strength);
    const ImageData image = RenderAndCapture(scene.frame);
    const float size = 4.0f;
    float worst = 0;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) {
            // Output pixels counted from the bottom left, as the pass counts them.
            const glm::vec2 centre(std::floor(static_cast<float>(x) / size) * size + 2.0f,
                                   std::floor(static_cast<float>(kHeight - 1 - y) / size) * size + 2.0f);
            glm::vec2 q = (centre + 0.5f) / glm::vec2(kWidth, kHeight) - 0.5f;
            q.x *= static_cast<float>(kWidth) / static_cast<float>(kHeight);
            const float t = std::clamp((glm::length(q) * 1.25f - 0.35f) / 0.65f, 0.0f, 1.0f);
            const float expected = grey * (1.0f - strength * t * t * (3.0f - 2.0f * t));
            worst = std::max(worst, std::abs(static_cast<float>(image.At(x, y).r) - expected));
        }
    EXPECT_LE(worst, 1.5f);
}

// A full-screen fill laid over a pixelated image is blended once per block and scaled up: the
// picture a fill drawn over every output pixel leaves, blocks still whole, gone again in the
// next frame; the same whether the frame's scale-up was left to FinishImage or not. An image
// that is not pixelated is left for the caller to fill.
TEST_F(GlRenderBackendTest, FinishImageLaysAFillOverEachBlock) {
    struct Restore {
        GlRenderBackend* renderer;
        ~Restore() { renderer->SetOverlayFinishesImage(false); }
    } restore{renderer};
    const glm::vec4 fill{0.2f, 0.4f, 0.8f, 0.6f};
    const ImageData sharp = RenderAndCapture(scene.frame);
    EXPECT_FALSE(renderer->FinishImage(&fill));
    EXPECT_EQ(renderer->CaptureImage().pixels, sharp.pixels);

    scene.frame.imageEffect = &scene.pixelate;
    // Scaled up from the scene target, then from the shaded one (vignette); finished by
    // Render, then left to FinishImage.
    for (const auto& [vignette, deferred] : {std::pair{0.0f, false}, {0.6f, false}, {0.0f, true}, {0.6f, true}}) {
        SCOPED_TRACE(testing::Message() << "vignette " << vignette << (deferred ? ", deferred" : ""));
        scene.pixelate.SetFloat("_Vignette", vignette);
        renderer->SetOverlayFinishesImage(false);
        const ImageData plain = RenderAndCapture(scene.frame);
        renderer->SetOverlayFinishesImage(deferred);
        renderer->Render(scene.frame);
        ASSERT_TRUE(renderer->FinishImage(&fill));
        EXPECT_FALSE(renderer->FinishImage(nullptr));
        const ImageData filled = renderer->CaptureImage();
        WritePng(filled, ScreenshotDir() + "/filled.png");
        EXPECT_TRUE(BlocksUniform(filled, 4));
        float worst = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int i = 0; i < 3; ++i) {
                    const float expected =
                        static_cast<float>(plain.At(x, y)[i]) * (1.0f - fill.a) + 255.0f * fill[i] * fill.a;
                    worst = std::max(worst, std::abs(static_cast<float>(filled.At(x, y)[i]) - expected));
                }
        EXPECT_LE(worst, 1.0f);
        EXPECT_EQ(RenderAndCapture(scene.frame).pixels, plain.pixels) << "the next frame is the scene again";
    }
}

// Lit, unlit and terrain surfaces are drawn by programs of their own. Boxes of the three kinds
// drawn in turn in one frame each land where their own matrix puts them and shade their own
// way: in the dark only the unlit one shows; under a light the lit one is grey, the unlit one
// unchanged and the terrain one takes its first layer's colour.
TEST_F(GlRenderBackendTest, LitUnlitAndTerrainSurfacesShadeTheirOwnWayInOneFrame) {
    std::vector<Material> lit{Material(ShaderKind::Standard)}, unlit{Material(ShaderKind::Unlit)},
        terrain{Material(ShaderKind::Terrain)};
    lit[0].SetColor({0.8f, 0.8f, 0.8f, 1});
    unlit[0].SetColor({0.9f, 0.1f, 0.1f, 1});
    terrain[0].SetColor("_LayerColor0", {0.1f, 0.9f, 0.1f, 1});
    RenderFrame frame = scene.frame;
    frame.items.clear();
    frame.lights.clear();
    frame.ambient = glm::vec3(0.0f);
    const glm::vec3 at[] = {{-1.4f, 0.4f, 0.5f}, {0.0f, 0.4f, 0.5f}, {1.4f, 0.4f, 0.5f}};
    const std::vector<Material>* kinds[] = {&lit, &unlit, &terrain, &unlit, &lit};  // switching back and forth
    const glm::vec3 far{0.0f, 0.4f, -30.0f};  // two more far behind: drawn last, after a switch back
    for (int i = 0; i < 5; ++i) {
        DrawItem item;
        item.mesh = &scene.box;
        item.materials = *kinds[i];
        item.model = glm::translate(glm::mat4(1.0f), i < 3 ? at[i] : far + glm::vec3(static_cast<float>(i), 0, 0));
        frame.items.push_back(item);
    }
    const auto colourAt = [&](const ImageData& image, const glm::vec3& world) {
        const glm::ivec2 p = ToPixel(frame.camera, kWidth, kHeight, world);
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight);
        return glm::ivec3(image.At(std::clamp(p.x, 0, kWidth - 1), std::clamp(p.y, 0, kHeight - 1)));
    };
    const ImageData dark = RenderAndCapture(frame, "kinds_dark.png");
    EXPECT_LT(colourAt(dark, at[0]).g, 10) << "lit, no light";
    EXPECT_GT(colourAt(dark, at[1]).r, 200) << "unlit";
    EXPECT_LT(colourAt(dark, at[1]).g, 50) << "unlit";
    EXPECT_LT(colourAt(dark, at[2]).g, 10) << "terrain, no light";

    LightData sun;
    sun.type = LightType::Directional;
    sun.direction = glm::normalize(glm::vec3(0.3f, -1.0f, -0.6f));
    frame.lights.push_back(sun);
    const ImageData day = RenderAndCapture(frame, "kinds_lit.png");
    const glm::ivec3 grey = colourAt(day, at[0]), red = colourAt(day, at[1]), green = colourAt(day, at[2]);
    EXPECT_GT(grey.g, 60) << "lit";
    EXPECT_LT(std::abs(grey.r - grey.g) + std::abs(grey.g - grey.b), 10) << "lit";
    EXPECT_EQ(red, colourAt(dark, at[1])) << "unlit ignores the light";
    EXPECT_GT(green.g, 60) << "terrain";
    EXPECT_GT(green.g, 3 * std::max(green.r, green.b)) << "terrain";
}

// Items whose bounds are out of view are left out and change nothing in the picture; a point
// light lights a surface whose bounds its range reaches even when the surface's centre is far
// beyond that range (the floor is 8 m wide, the light reaches 1.2 m, near its edge).
TEST_F(GlRenderBackendTest, OutOfViewItemsAreSkippedAndPointLightsReachWhatTheirRangeTouches) {
    const ImageData plain = RenderAndCapture(scene.frame);
    EXPECT_EQ(renderer->LastFrameStats().culledItems, 0);
    DrawItem behind = scene.Box();
    behind.model = glm::translate(glm::mat4(1.0f), scene.frame.camera.position + glm::vec3(0, 0, 3));
    scene.frame.items.push_back(behind);
    const ImageData withHidden = RenderAndCapture(scene.frame);
    EXPECT_EQ(renderer->LastFrameStats().culledItems, 1);
    EXPECT_EQ(withHidden.pixels, plain.pixels);
    scene.frame.items.pop_back();

    const glm::vec3 corner{-2.5f, 0.0f, 1.0f};
    const float darkBefore = Brightness(plain, Pixel(corner), 1);
    LightData point;
    point.type = LightType::Point;
    point.position = corner + glm::vec3(0, 0.5f, 0);
    point.range = 1.2f;
    point.intensity = 3.0f;
    scene.frame.lights.push_back(point);
    const ImageData lit = RenderAndCapture(scene.frame);
    EXPECT_GT(Brightness(lit, Pixel(corner), 1), darkBefore + 40.0f);
    // The box, 3 m away, is out of the light's reach: it looks as it did.
    EXPECT_NEAR(Brightness(lit, Pixel(scene.boxCentre + glm::vec3(0, 0.3f, 0)), 1),
                Brightness(plain, Pixel(scene.boxCentre + glm::vec3(0, 0.3f, 0)), 1), 1.0f);
}

TEST_F(GlRenderBackendTest, OutlineSurroundsOnlyTheHighlightedObject) {
    const glm::u8vec4 magenta{255, 0, 255, 255};
    auto outlinePixels = [&](const ImageData& image, int& outside) {
        const glm::ivec2 c = Pixel(scene.boxCentre);
        int count = 0;
        outside = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.At(x, y) == magenta) {
                    ++count;
                    // The box covers about 40 pixels; an outline far from it is wrong.
                    if (std::abs(x - c.x) > 45 || std::abs(y - c.y) > 45) ++outside;
                }
        return count;
    };
    int outside = 0;
    EXPECT_EQ(outlinePixels(RenderAndCapture(scene.frame), outside), 0);

    scene.Box().outline = &scene.outline;
    const ImageData image = RenderAndCapture(scene.frame, "outline.png");
    EXPECT_GT(outlinePixels(image, outside), 60);
    EXPECT_EQ(outside, 0);
    const glm::ivec2 c = Pixel(scene.boxCentre);
    EXPECT_NE(image.At(c.x, c.y), magenta) << "the outline must not cover the object";
    EXPECT_EQ(renderer->LastFrameStats().outlineDrawCalls, 1);
}

TEST_F(GlRenderBackendTest, DisabledOrDimmedLightLeavesTheConeDark) {
    const float on = Brightness(RenderAndCapture(scene.frame), Pixel(scene.litPoint));
    scene.frame.lights[0].intensity = 0;
    const float dimmed = Brightness(RenderAndCapture(scene.frame), Pixel(scene.litPoint));
    scene.frame.lights[0].intensity = 2;
    scene.frame.lights[0].enabled = false;
    const float off = Brightness(RenderAndCapture(scene.frame), Pixel(scene.litPoint));
    EXPECT_GT(on, dimmed + 60.0f);
    EXPECT_NEAR(dimmed, off, 2.0f);
}

TEST_F(GlRenderBackendTest, FogBlendsFarSurfacesTowardsTheFogColour) {
    scene.frame.fog.mode = FogMode::Exp2;
    scene.frame.fog.color = {0.0f, 0.0f, 1.0f};
    scene.frame.fog.density = 0.4f;
    const ImageData image = RenderAndCapture(scene.frame, "fog.png");
    const glm::ivec2 far = Pixel(scene.unlitPoint);
    const glm::u8vec4 p = image.At(far.x, far.y);
    EXPECT_GT(p.b, 200);
    EXPECT_LT(p.r, 40);
}

TEST_F(GlRenderBackendTest, BoxTilingRepeatsTheTextureByTheMetre) {
    // Two texels, white then black: box-mapped at one repeat per metre, the floor turns from
    // white to black half a metre on; on the plane's own uvs (one repeat over its 8 m) the
    // same two points share a texel.
    ImageData stripes(2, 1, {255, 255, 255, 255});
    stripes.Set(1, 0, {0, 0, 0, 255});
    const auto texture = std::make_shared<Texture>(stripes, SamplerSettings{FilterMode::Point, WrapMode::Repeat});
    scene.floor[0].SetMainTexture(texture);
    const glm::vec3 white{0.2f, 0.0f, 0.8f}, black{0.7f, 0.0f, 0.8f};
    const ImageData plain = RenderAndCapture(scene.frame);
    EXPECT_NEAR(Brightness(plain, Pixel(white), 0), Brightness(plain, Pixel(black), 0), 12.0f);
    scene.floor[0].SetFloat("_BoxTiling", 1.0f);
    const ImageData tiled = RenderAndCapture(scene.frame, "box_tiling.png");
    EXPECT_GT(Brightness(tiled, Pixel(white), 0), Brightness(tiled, Pixel(black), 0) + 60.0f);
    EXPECT_GT(Brightness(tiled, Pixel(white + glm::vec3(1, 0, 0)), 0), Brightness(tiled, Pixel(black), 0) + 60.0f)
        << "the texture repeats a metre on";
}

TEST_F(GlRenderBackendTest, AlphaCutoffDropsClearTexelsOnly) {
    // A clear texture on the crate: with the cutoff the floor shows through where it stood.
    const auto clear = std::make_shared<Texture>(ImageData(1, 1, {255, 255, 255, 0}));
    scene.crate[0].SetMainTexture(clear);
    const glm::ivec2 c = Pixel(scene.boxCentre + glm::vec3(0, 0.25f, 0));
    const glm::u8vec4 drawn = RenderAndCapture(scene.frame).At(c.x, c.y);
    scene.crate[0].SetFloat("_Cutoff", 0.5f);
    const glm::u8vec4 cut = RenderAndCapture(scene.frame, "alpha_cutoff.png").At(c.x, c.y);
    scene.frame.items.erase(scene.frame.items.begin() + 4);
    const glm::u8vec4 without = RenderAndCapture(scene.frame).At(c.x, c.y);
    EXPECT_NE(drawn, without) << "below the cutoff of 0 nothing is dropped";
    EXPECT_EQ(cut, without);
}

// The largest difference of any channel between two pictures of the same size.
int LargestDifference(const ImageData& a, const ImageData& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

// The shadow map is drawn only when its light or a caster changed, and then only the moving
// casters when the others stood still: every step must look exactly as a renderer drawing the
// whole map afresh draws it, while drawing only the casters the step lists. The casters in the
// light's view are the floor, the three walls and the box (the lamp is outside the cone).
TEST_F(GlRenderBackendTest, TheShadowMapIsRedrawnOnlyForWhatMovedAndAlwaysMatchesAFreshOne) {
    std::string error;
    const auto own = GlRenderBackend::Create(error);  // no frame of another test in its maps
    ASSERT_TRUE(own) << error;
    struct Step {
        const char* what;
        std::function<void(RoomScene&)> change;
        int casterDraws;      // into the shadow maps, this frame
        bool changesPicture;  // from the step before
    };
    const glm::mat4 boxAt = scene.Box().model;
    const std::vector<Step> steps = {
        {"first frame", [](RoomScene&) {}, 5, false},
        {"nothing changed", [](RoomScene&) {}, 0, false},
        {"the box moves: the others into the still map, the box over its copy",
         [&](RoomScene& s) {
             s.Box().model = glm::translate(boxAt, {0.5f, 0, 0.3f});
         },
         5, true},
        {"the box moves on: only the box",
         [&](RoomScene& s) {
             s.Box().model = glm::translate(boxAt, {0.7f, 0, 0.4f});
         },
         1, true},
        {"the box stops: all of them into the shadow map", [](RoomScene&) {}, 5, false},
        {"nothing changed again", [](RoomScene&) {}, 0, false},
        {"the box casts no shadow: the still map is just the rest", [](RoomScene& s) { s.Box().castsShadows = false; },
         0, true},
        {"the box casts again", [](RoomScene& s) { s.Box().castsShadows = true; }, 5, true},
        {"the light turns", [](RoomScene& s) { s.frame.lights[0].direction = glm::vec3(-1.7f, -3.0f, -1.3f); }, 5,
         true},
        {"the light turns on while the box moves: the others into the still map again, then the box",
         [&](RoomScene& s) {
             s.frame.lights[0].direction = glm::vec3(-2.2f, -3.0f, -0.8f);
             s.Box().model = glm::translate(boxAt, {0.2f, 0, 0.5f});
         },
         5, true},
        {"the box moves on under the light as it is: only the box",
         [&](RoomScene& s) {
             s.Box().model = glm::translate(boxAt, {0.1f, 0, 0.7f});
         },
         1, true},
        {"the box's mesh grows in place: only the box",
         [](RoomScene& s) { s.box.SetData(MeshGenerators::Box(glm::vec3(0.9f))); }, 1, true},
        {"the box stops again", [](RoomScene&) {}, 5, false},
        {"the light comes out a rounding step apart: the map is kept",
         [](RoomScene& s) { s.frame.lights[0].position.x += 1e-6f; }, 0, false},
        {"the light moves by a millimetre: drawn again", [](RoomScene& s) { s.frame.lights[0].position.x += 1e-3f; }, 5,
         false},
    };
    ImageData previous;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(scene);
        own->Render(scene.frame);
        const ImageData image = own->CaptureImage();
        EXPECT_EQ(own->LastFrameStats().shadowDrawCalls, step.casterDraws);
        EXPECT_TRUE(own->LastFrameStats().shadowsRendered);
        // Another renderer on the same context, whose shadow map holds nothing yet.
        const auto fresh = GlRenderBackend::Create(error);
        ASSERT_TRUE(fresh) << error;
        fresh->Render(scene.frame);
        EXPECT_EQ(LargestDifference(image, fresh->CaptureImage()), 0);
        if (step.changesPicture) {
            EXPECT_GT(LargestDifference(image, previous), 40);
        }
        previous = image;
    }
}

// Frames with and without the spot light, and with its shadow turned off, are drawn by their
// own programs (made when first needed): switching between them in one renderer must draw
// each frame as a renderer that only ever drew that frame does, with the cone and its shadow
// where they belong.
TEST_F(GlRenderBackendTest, FramesWithAndWithoutSpotLightsOrTheirShadowDrawAsIfEachWereTheFirst) {
    std::string error;
    const auto own = GlRenderBackend::Create(error);
    ASSERT_TRUE(own) << error;
    const LightData spot = scene.frame.lights[0];
    struct Step {
        const char* what;
        bool spotOn;
        bool shadows;
    };
    const Step steps[] = {{"no spot light", false, true},       {"the spot light with its shadow", true, true},
                          {"no spot light again", false, true}, {"the spot light, shadows off", true, false},
                          {"its shadow back", true, true},      {"the spot light, shadows off again", true, false}};
    float intensity = spot.intensity;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        scene.frame.lights.clear();
        // Brighter each frame, so that a program left with an earlier frame's lights shows.
        intensity += 0.25f;
        if (step.spotOn) scene.frame.lights.push_back(spot);
        if (step.spotOn) scene.frame.lights.back().intensity = intensity;
        QualitySettings::SetShadowsEnabled(step.shadows);
        own->Render(scene.frame);
        const ImageData image = own->CaptureImage();
        const auto fresh = GlRenderBackend::Create(error);
        ASSERT_TRUE(fresh) << error;
        fresh->Render(scene.frame);
        EXPECT_EQ(LargestDifference(image, fresh->CaptureImage()), 0);
        const float lit = Brightness(image, Pixel(scene.litPoint));
        const float shadowed = Brightness(image, Pixel(scene.shadowPoint));
        const float unlit = Brightness(image, Pixel(scene.unlitPoint));
        if (!step.spotOn) {
            EXPECT_LT(lit, unlit + 10.0f) << "a cone without a spot light";
        } else {
            EXPECT_GT(lit, unlit + 40.0f) << "no cone";
            if (step.shadows) {
                EXPECT_GT(lit, shadowed + 40.0f) << "no shadow";
            } else {
                EXPECT_LT(std::abs(lit - shadowed), 40.0f) << "a shadow with shadows off";
            }
        }
    }
}

// The shadow's edge is softened by the sampler's filtered comparison, not drawn in the map's
// steps. With a coarse map (16 texels a side) a texel covers many pixels of the floor, so
// along a line across the box's shadow the share of the light that arrives must pass through
// values between none and all: an unfiltered comparison jumps from one to the other between
// two pixels.
TEST_F(GlRenderBackendTest, TheShadowEdgeOfACoarseMapIsAGradientNotAStep) {
    std::string error;
    GlRenderBackendSettings coarse;
    coarse.shadowMapSize = 16;
    const auto own = GlRenderBackend::Create(error, coarse);
    ASSERT_TRUE(own) << error;
    own->Render(scene.frame);
    const ImageData shadowed = own->CaptureImage();
    QualitySettings::SetShadowsEnabled(false);
    own->Render(scene.frame);
    const ImageData open = own->CaptureImage();
    QualitySettings::SetShadowsEnabled(true);

    // The share of the unshadowed brightness each pixel on the line keeps.
    std::vector<float> kept;
    const glm::vec3 sideways{-0.6f, 0.0f, 1.2f};  // across the light, through the shadow
    glm::ivec2 last{-1, -1};
    for (int i = 0; i <= 200; ++i) {
        const glm::vec3 at = scene.shadowPoint + sideways * (static_cast<float>(i) / 100.0f - 1.0f);
        const glm::ivec2 pixel = Pixel(at);
        if (pixel == last) continue;
        last = pixel;
        const float without = Brightness(open, pixel, 0);
        if (without > 30.0f) kept.push_back(Brightness(shadowed, pixel, 0) / without);
    }
    ASSERT_GT(kept.size(), 20u);
    const float lowest = *std::min_element(kept.begin(), kept.end());
    const float highest = *std::max_element(kept.begin(), kept.end());
    ASSERT_LT(lowest, 0.5f) << "the line does not start in the shadow";
    ASSERT_GT(highest, 0.95f) << "the line does not reach the light";
    const float span = highest - lowest;
    const auto between = std::count_if(kept.begin(), kept.end(),
                                       [&](float k) { return k > lowest + 0.2f * span && k < highest - 0.2f * span; });
    EXPECT_GE(between, 3) << "the edge is a step from " << lowest << " to " << highest;
}

TEST_F(GlRenderBackendTest, ScreenshotFileKeepsTheTopRowOnTop) {
    // Sky (clear colour) at the top, lit floor at the bottom: a flipped file would swap them.
    scene.frame.camera.clearColor = {1, 0, 0, 1};
    scene.frame.items.erase(scene.frame.items.begin() + 1, scene.frame.items.begin() + 4);
    scene.frame.camera.position = {0, 1, 3};
    scene.frame.camera.rotation = glm::quatLookAtLH(glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    renderer->Render(scene.frame);
    const std::string path = ScreenshotDir() + "/orientation.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    const ImageData file = LoadImageFile(path);
    ASSERT_EQ(file.width, kWidth);
    EXPECT_EQ(file.At(kWidth / 2, 2), (glm::u8vec4{255, 0, 0, 255}));
    EXPECT_NE(file.At(kWidth / 2, kHeight - 3), (glm::u8vec4{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::test
