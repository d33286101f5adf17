// The game's scenes drawn through desktop OpenGL 3.3 core and through OpenGL ES 3.0 (what a
// phone gives) must look the same: the real executable renders each one on both contexts with
// the stepped clock and the same seed, and the two pictures are compared pixel by pixel.
//
// Tolerance: no channel of any pixel differs by more than 6 of 255, and at most 0.2 % of the
// pixels differ at all (the two drivers round a few blended edges differently; a missing
// precision qualifier, a wrong shader branch or a lost UI pass changes far more).
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Render/ImageData.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/GrellProcess.h"

namespace grell::testing {
namespace {

struct SceneShot {
    const char* name;
    const char* arguments;
    int frames;  // enough for the scene's first picture to be up (the prologue fades in)
};

class GlesScreenshots : public ::testing::TestWithParam<SceneShot> {};

TEST_P(GlesScreenshots, MatchTheDesktopPicture) {
    TempFolder folder;
    engine::ImageData images[2];
    const char* contexts[2] = {"", "--gles "};
    const char* expectedGraphics[2] = {"Graphics: OpenGL 4", "Graphics: OpenGL ES 3"};
    for (int i = 0; i < 2; ++i) {
        const std::string png = (folder.Path() / (std::to_string(i) + ".png")).string();
        const GrellRun run =
            RunGrell(std::string(contexts[i]) + GetParam().arguments + " --stepped-clock --seed 3 --frames " +
                         std::to_string(GetParam().frames) + " --screenshot '" + png + "' --data-dir '" +
                         (folder.Path() / ("data" + std::to_string(i))).string() + "'",
                     "SDL_VIDEODRIVER=offscreen");
        // No GL here at all skips; GL without a working ES path is the fault this test is for.
        if (i == 0 && run.output.find("running headless") != std::string::npos)
            GTEST_SKIP() << "no offscreen GL context could be created here: " << run.output;
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_NE(run.output.find(expectedGraphics[i]), std::string::npos) << "wrong context\n" << run.output;
        images[i] = engine::LoadImageFile(png);
        ASSERT_GT(images[i].width, 0) << run.output;
    }
    ASSERT_EQ(images[0].width, images[1].width);
    ASSERT_EQ(images[0].height, images[1].height);

    int largest = 0;
    std::size_t differing = 0;
    int brightest = 0;
    for (int y = 0; y < images[0].height; ++y)
        for (int x = 0; x < images[0].width; ++x) {
            const auto a = images[0].At(x, y), b = images[1].At(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            largest = std::max(largest, d);
            if (d > 0) ++differing;
            brightest = std::max(brightest, a.r + a.g + a.b);
        }
    const std::size_t pixels = static_cast<std::size_t>(images[0].width) * static_cast<std::size_t>(images[0].height);
    EXPECT_GT(brightest, 300) << "both pictures are blank, which would match trivially";
    EXPECT_LE(largest, 6) << "largest channel difference";
    EXPECT_LE(differing, pixels / 500) << differing << " of " << pixels << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, GlesScreenshots,
    ::testing::Values(SceneShot{"Menu", "--scene Menu", 30}, SceneShot{"Prologue", "--scene Prologue", 120},
                      SceneShot{"Level", "--scene Gane", 60},
                      SceneShot{"LevelOnAPhone",
                                "--scene Gane --mobile --window 2340x1080 --dpi 420 --safe-area 100,0,0,0", 60},
                      SceneShot{"RenderTest", "--scene RenderTest", 30}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace grell::testing
