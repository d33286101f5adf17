/*
 * Hands hand-built frames to a backend that draws nothing and reads back the statistics and the
 * blank image it reports. The fixture supplies a small frame with one shadow-casting spot light,
 * and each test adds the items it needs before calling Render. Counts are per submesh, so the
 * two-slot mesh tells draws apart from items.
 */
#include "Engine/Render/NullRenderBackend.h"

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Render/MeshFile.h"
#include "Engine/Render/MeshGenerators.h"

namespace engine {
namespace {

class NullRenderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.width = 64;
        frame.height = 32;
        LightData spot;
        spot.type = LightType::Spot;
        spot.castsShadows = true;
        frame.lights.push_back(spot);
    }
    // The shadow switch is global, so it is put back on even when a test stops early.
    void TearDown() override { QualitySettings::SetShadowsEnabled(true); }

    Mesh twoSlots{ParseMeshText("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\ng b\nf 1 3 2\n", "two.mesh")};
    Mesh box{MeshGenerators::Box()};
    // Frame items refer to these materials without owning them; as fixture members they outlive
    // the calls to Render.
    std::vector<Material> two{Material(), Material(ShaderKind::Unlit)};
    std::vector<Material> one{Material()};
    RenderFrame frame;
    NullRenderBackend renderer;
};

TEST_F(NullRenderBackendTest, CountsOneDrawPerSubmeshWithAMaterial) {
    frame.items.push_back({&twoSlots, two, glm::mat4(1), nullptr, true});
    frame.items.push_back({&twoSlots, one, glm::mat4(1), nullptr, false});  // second slot has no material
    frame.items.push_back({&box, two, glm::mat4(1), nullptr, true});        // extra material ignored
    frame.items.push_back({nullptr, two, glm::mat4(1), nullptr, true});     // no mesh: nothing
    renderer.Render(frame);
    // Draws are 2 + 1 + 1 + 0 = 4. Shadow draws leave out the second item, whose last flag is
    // false: 2 + 1 = 3.
    EXPECT_EQ(renderer.LastFrameStats().drawCalls, 4);
    EXPECT_EQ(renderer.LastFrameStats().shadowDrawCalls, 3);
    EXPECT_TRUE(renderer.LastFrameStats().shadowsRendered);
    EXPECT_EQ(renderer.LastFrameStats().frame, 1u);
}

TEST_F(NullRenderBackendTest, ShadowsOffForTheApplicationAndNonCastingLights) {
    frame.items.push_back({&box, one, glm::mat4(1), nullptr, true});
    QualitySettings::SetShadowsEnabled(false);
    renderer.Render(frame);
    EXPECT_FALSE(renderer.LastFrameStats().shadowsRendered);
    EXPECT_EQ(renderer.LastFrameStats().shadowDrawCalls, 0);
    QualitySettings::SetShadowsEnabled(true);
    // With the switch on again, the light's own flag is the only thing left to stop shadows.
    frame.lights[0].castsShadows = false;
    renderer.Render(frame);
    EXPECT_FALSE(renderer.LastFrameStats().shadowsRendered);
}

TEST_F(NullRenderBackendTest, CountsOutlinesAndTheImageEffect) {
    Material outline(ShaderKind::Outline), pixelate(ShaderKind::Pixelate);
    frame.items.push_back({&box, one, glm::mat4(1), &outline, true});
    frame.items.push_back({&box, one, glm::mat4(1), &pixelate, true});  // not an outline shader
    frame.imageEffect = &pixelate;
    renderer.Render(frame);
    // Both items carry an outline material, but only the one with the Outline shader counts.
    EXPECT_EQ(renderer.LastFrameStats().outlineDrawCalls, 1);
    EXPECT_TRUE(renderer.LastFrameStats().imageEffectApplied);
}

TEST_F(NullRenderBackendTest, CapturesABlankImageOfTheFrameSize) {
    // Before the first Render there is no frame size, so the image is empty.
    EXPECT_TRUE(renderer.CaptureImage().Empty());
    renderer.Render(frame);
    const ImageData image = renderer.CaptureImage();
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 32);
    EXPECT_EQ(image.At(63, 31), (glm::u8vec4{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
