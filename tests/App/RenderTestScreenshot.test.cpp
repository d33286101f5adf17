// Runs the real executable on the lit test room offscreen and checks the picture it writes.
#include <filesystem>
#include <string>

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Transform.h"
#include "Engine/Render/CameraView.h"
#include "Engine/Render/ImageData.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/GrellProcess.h"

namespace grell::testing {
namespace {

// The scene's camera, as Assets/Scenes/RenderTest.json places it.
engine::CameraView SceneCamera() {
    // These values must match the scene file: ToPixel projects through them, so if only one side
    // changes, the floor samples land on other parts of the picture.
    engine::CameraView camera;
    camera.position = {0.0f, 2.5f, -4.5f};
    camera.rotation = engine::Transform::FromEuler({24.0f, 0.0f, 0.0f});
    camera.fieldOfView = 60.0f;
    camera.nearClip = 0.05f;
    camera.farClip = 60.0f;
    return camera;
}

// Projects a world point to clip space, divides by w and maps the result to pixels, with y flipped
// because row 0 is the top. In a 1280x720 image, ndc (0, 0) gives pixel (640, 360). The point must
// lie in front of the camera, and the result is not clamped: ndc.x = 1 gives column 1280, one past
// the last.
glm::ivec2 ToPixel(const engine::ImageData& image, const glm::vec3& world) {
    const engine::CameraView camera = SceneCamera();
    const glm::vec4 clip = camera.ProjectionMatrix(static_cast<float>(image.width) / static_cast<float>(image.height)) *
                           camera.ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(image.width)),
            static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(image.height))};
}

// Mean of the three colour channels, 0 to 255, over a 5x5 block, so that one odd pixel cannot
// decide the result. Near a border the clamp repeats edge pixels, and the count stays 25.
float Brightness(const engine::ImageData& image, glm::ivec2 centre) {
    float sum = 0.0f;
    int count = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const glm::u8vec4 p =
                image.At(std::clamp(centre.x + dx, 0, image.width - 1), std::clamp(centre.y + dy, 0, image.height - 1));
            sum += (static_cast<float>(p.r) + static_cast<float>(p.g) + static_cast<float>(p.b)) / 3.0f;
            ++count;
        }
    return sum / static_cast<float>(count);
}

TEST(RenderTestScreenshot, TheLitRoomShowsTheSpotLightAndTheBoxShadow) {
    TempFolder folder;
    const std::string png = (folder.Path() / "out.png").string();
    const GrellRun run = RunGrell("--scene RenderTest --frames 60 --screenshot '" + png + "' --data-dir '" +
                                      (folder.Path() / "data").string() + "'",
                                  "SDL_VIDEODRIVER=offscreen");
    const std::string& output = run.output;
    ASSERT_EQ(run.status, 0) << output;
    // Checked after the exit status, so a failed run is still a failure and not a skip.
    if (output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL context could be created here: " << output;
    ASSERT_TRUE(std::filesystem::exists(png)) << output;
    const engine::ImageData image = engine::LoadImageFile(png);
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    // Each start value is the opposite extreme, so the first sample replaces both. These are sums
    // of three channels, 0 to 765: the limit of 150 below means an average of 50 per channel.
    int darkest = 255 * 3, brightest = 0;
    for (int y = 0; y < image.height; y += 8)
        for (int x = 0; x < image.width; x += 8) {
            const glm::u8vec4 p = image.At(x, y);
            const int sum = p.r + p.g + p.b;
            darkest = std::min(darkest, sum);
            brightest = std::max(brightest, sum);
        }
    EXPECT_GT(brightest, 150) << "the picture is blank";
    EXPECT_GT(brightest - darkest, 100) << "the picture is uniform";

    // A floor point in the spot light's cone and one in the crate's shadow, from the same light.
    const float lit = Brightness(image, ToPixel(image, {1.5f, 0.0f, 0.5f}));
    const float shadow = Brightness(image, ToPixel(image, {-0.8f, 0.0f, 1.2f}));
    // Brightness returns a channel mean, so this gap of 60 equals 180 on the summed scale used
    // above.
    EXPECT_GT(lit, shadow + 60.0f) << "lit " << lit << ", shadow " << shadow;
}

}  // namespace
}  // namespace grell::testing
