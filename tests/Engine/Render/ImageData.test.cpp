#include "Engine/Render/ImageData.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Render/Texture.h"

namespace engine {
namespace {

TEST(ImageData, PngRoundTripKeepsRowOrderAndAlpha) {
    ImageData image(3, 2, {10, 20, 30, 255});
    image.Set(0, 0, {255, 0, 0, 128});  // top left
    image.Set(2, 1, {0, 0, 255, 255});  // bottom right
    const auto path = (std::filesystem::temp_directory_path() / "grell-image-test.png").string();
    ASSERT_TRUE(WritePng(image, path));
    const ImageData back = LoadImageFile(path);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    std::filesystem::remove(path);
}

TEST(ImageData, ErrorsNameTheFile) {
    try {
        LoadImageFile("/nonexistent/wall.png");
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/wall.png"), std::string::npos);
    }
    EXPECT_FALSE(WritePng(ImageData(1, 1), "/nonexistent/dir/shot.png"));
    EXPECT_THROW(ImageData(2, 2).At(2, 0), ArgumentOutOfRangeException);
}

TEST(ImageData, RefusesANegativeSizeBeforeAllocating) {
    // Negative sizes would wrap into an enormous pixel count if multiplied first.
    const std::pair<int, int> sizes[] = {{-2, 2}, {3, -1}, {-1, -1}, {-1, 0}};
    for (const auto& [w, h] : sizes) EXPECT_THROW(ImageData(w, h), ArgumentOutOfRangeException) << w << " x " << h;
}

TEST(Texture, RejectsPixelsThatDoNotMatchTheSize) {
    ImageData bad(2, 2);
    bad.pixels.resize(8);
    EXPECT_THROW(Texture{bad}, ArgumentException);
    EXPECT_THROW(Texture{ImageData()}, ArgumentException);
    Texture texture(ImageData(2, 2));
    const auto version = texture.Version();
    texture.SetSampler({FilterMode::Point, WrapMode::Clamp});
    EXPECT_NE(texture.Version(), version) << "a sampler change must reach the GPU copy";
    EXPECT_EQ(Texture::White()->Pixels().At(0, 0), (glm::u8vec4{255, 255, 255, 255}));
}

}  // namespace
}  // namespace engine
