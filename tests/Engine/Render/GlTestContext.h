#pragma once
// What the render device tests share: one offscreen window with a GL renderer (creation fails
// on machines without a usable GL driver; tests then skip with the reason), and reading
// the pictures it draws.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Render/CameraView.h"
#include "Engine/Render/ImageData.h"
#include "tests/Support/OffscreenGl.h"

namespace engine::test {

// The offscreen window of this test binary, width x height (SDL_VIDEODRIVER defaults to
// offscreen), with an OpenGL ES 3.0 context in the GLES build of the tests.
grell::testing::OffscreenGl& SharedGlContext(int width, int height);

// Where a world point lands in a captured image (top row first), rounded to a pixel.
glm::ivec2 ToPixel(const CameraView& camera, int width, int height, const glm::vec3& world);

// Mean of the RGB components over a (2r+1)^2 square, 0..255.
float Brightness(const ImageData& image, glm::ivec2 centre, int radius = 1);

// A fresh temporary folder for screenshots of this test binary.
std::string ScreenshotDir();

}  // namespace engine::test
