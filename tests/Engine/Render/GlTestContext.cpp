/*
 * Opens the GL context the tests draw with and turns their pictures into numbers they can compare.
 * A test gets the context first, renders and captures, then uses ToPixel to find where a world
 * point landed and Brightness to average the pixels there. The context and the screenshot folder
 * are each set up once and kept in function statics.
 */
#include "GlTestContext.h"

#include <algorithm>
#include <filesystem>

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

namespace engine::test {

grell::testing::OffscreenGl& SharedGlContext(int width, int height) {
    // The lambda runs on the first call only, so the width and height of later calls have no
    // effect.
    static grell::testing::OffscreenGl& gl = [&]() -> grell::testing::OffscreenGl& {
        WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.resizable = false;
        settings.title = "render tests";
#ifdef GRELL_TEST_GLES
        settings.gles = true;  // the same tests, on the context a phone gives
#endif
        grell::testing::OffscreenGl& opened = grell::testing::OffscreenGl::Shared(settings);
#ifdef GRELL_TEST_GLES
        // A desktop context here would pass every test without trying ES at all.
        if (opened.renderer && !opened.renderer->IsGles())
            ADD_FAILURE() << "asked for OpenGL ES, got " << opened.window->GraphicsDescription();
#endif
        return opened;
    }();
    return gl;
}

glm::ivec2 ToPixel(const CameraView& camera, int width, int height, const glm::vec3& world) {
    const glm::vec4 clip = camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) *
                           camera.ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Image rows run downwards while ndc.y runs upwards, hence the flipped sign: at 320x180, ndc
    // (0, 0.5) gives pixel (160, 45).
    const int x = static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(width));
    const int y = static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(height));
    // A point behind the camera has negative w, and the division could still put it on screen.
    EXPECT_TRUE(clip.w > 0 && x >= 1 && y >= 1 && x < width - 1 && y < height - 1)
        << "point (" << world.x << ", " << world.y << ", " << world.z << ") is off screen";
    // EXPECT_TRUE doesn't stop the test, so the clamp keeps a 3x3 sample inside the image; it
    // needs both sides to be at least 3.
    return {std::clamp(x, 1, width - 2), std::clamp(y, 1, height - 2)};
}

float Brightness(const ImageData& image, glm::ivec2 centre, int radius) {
    float sum = 0;
    int count = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            // At a border the edge pixels count repeatedly: with radius 1 at (0, 0), the corner
            // pixel is 4 of 9 samples.
            const int x = std::clamp(centre.x + dx, 0, image.width - 1);
            const int y = std::clamp(centre.y + dy, 0, image.height - 1);
            const glm::u8vec4 p = image.At(x, y);
            sum += (static_cast<float>(p.r) + static_cast<float>(p.g) + static_cast<float>(p.b)) / 3.0f;
            ++count;
        }
    return sum / static_cast<float>(count);
}

std::string ScreenshotDir() {
    static const std::string dir = [] {
        auto path = std::filesystem::temp_directory_path() / "grell-render-tests";
        // A folder that already exists is no error here.
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

}  // namespace engine::test
