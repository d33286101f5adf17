// A texture's pixels on their way to the GPU: a file's are freed once uploaded, since the GPU
// copy is what is drawn, and come back from the file when the texture is uploaded again.
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Engine/Render/GlRenderBackend.h"
#include "Engine/Render/Texture.h"
#include "GlTestContext.h"
#include "RoomScene.h"

namespace engine::test {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

TEST(GlTextureUpload, AFilesPixelsAreFreedOnceUploadedAndComeBackWhenUploadedAgain) {
    grell::testing::OffscreenGl& context = SharedGlContext(kWidth, kHeight);
    if (!context.renderer) GTEST_SKIP() << "no offscreen GL context: " << context.error;
    GlRenderBackend& renderer = *context.renderer;
    RoomScene scene{kWidth, kHeight};
    // White then black texels, one repeat per metre on the floor: the two points differ only
    // if the uploaded pixels are the file's.
    ImageData stripes(2, 1, {255, 255, 255, 255});
    stripes.Set(1, 0, {0, 0, 0, 255});
    // The GL and GLES runs of this test share the folder and run at once: each its own file.
    const std::string path = ScreenshotDir() + "/stripes-" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(WritePng(stripes, path));
    const auto fromFile = Texture::FromFile(path, {FilterMode::Point, WrapMode::Repeat});
    scene.floor[0].SetMainTexture(fromFile);
    scene.floor[0].SetFloat("_BoxTiling", 1.0f);
    const glm::vec3 white{0.2f, 0.0f, 0.8f}, black{0.7f, 0.0f, 0.8f};
    const auto contrast = [&] {
        renderer.Render(scene.frame);
        const ImageData image = renderer.CaptureImage();
        return Brightness(image, ToPixel(scene.frame.camera, kWidth, kHeight, white), 0) -
               Brightness(image, ToPixel(scene.frame.camera, kWidth, kHeight, black), 0);
    };
    EXPECT_GT(contrast(), 60.0f);
    EXPECT_FALSE(fromFile->IsDecoded()) << "kept on the CPU after the upload";

    // A sampler change uploads it again: the file is decoded once more and drawn the same.
    fromFile->SetSampler({FilterMode::Point, WrapMode::Repeat});
    EXPECT_GT(contrast(), 60.0f);
    EXPECT_FALSE(fromFile->IsDecoded());

    // Pixels made in memory have nowhere to come back from: they stay.
    const auto inMemory = std::make_shared<Texture>(stripes, SamplerSettings{FilterMode::Point, WrapMode::Repeat});
    scene.floor[0].SetMainTexture(inMemory);
    EXPECT_GT(contrast(), 60.0f);
    EXPECT_TRUE(inMemory->IsDecoded());
    EXPECT_EQ(inMemory->Pixels().pixels, stripes.pixels);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine::test
