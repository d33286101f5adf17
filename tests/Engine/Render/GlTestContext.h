#pragma once
// An offscreen window with a GL renderer, shared by the device tests. Creation fails on
// machines without a usable GL driver; tests then skip with the reason.

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Platform/SdlWindow.h"
#include "Engine/Render/GlRenderBackend.h"

namespace engine::test {

struct GlTestContext {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderBackend> renderer;
    std::string error;  // why there is no renderer

    // Opens a width x height offscreen window (SDL_VIDEODRIVER defaults to offscreen).
    static GlTestContext& Shared(int width, int height);
};

// Where a world point lands in a captured image (top row first), rounded to a pixel.
glm::ivec2 ToPixel(const CameraView& camera, int width, int height, const glm::vec3& world);

// Mean of the RGB components over a (2r+1)^2 square, 0..255.
float Brightness(const ImageData& image, glm::ivec2 centre, int radius = 1);

// A fresh temporary folder for screenshots of this test binary.
std::string ScreenshotDir();

}  // namespace engine::test
