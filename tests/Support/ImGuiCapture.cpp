/*
 * Connects ImGui to an offscreen window and turns what was drawn there into data a test can check.
 * The backend gets its window, context and texture handles from the shared GL object, the clearing
 * pass paints the default framebuffer, and the read-back copies that framebuffer into an image
 * whose colours can then be counted.
 */
#include "tests/Support/ImGuiCapture.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

// Must come before the include: the header declares functions such as glBindFramebuffer only when
// this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace grell::testing {

std::unique_ptr<engine::ImGuiBackend> MakeImGuiBackend(OffscreenGl& gl, std::string& error,
                                                       std::function<bool(const glm::vec4*)> finishBeneath) {
    if (!gl.Ready()) {
        error = "no offscreen GL context: " + gl.error;
        return nullptr;
    }
    engine::ImGuiBackendSettings settings;
    settings.window = gl.window->NativeWindowHandle();
    settings.glContext = gl.window->NativeGlContext();
    settings.textureHandle = [&gl](const engine::Texture& texture) {
        return gl.renderer->NativeTextureHandle(texture);
    };
    settings.finishBeneath = std::move(finishBeneath);
    return engine::ImGuiBackend::Create(settings, error);
}

void ClearScreen::Render() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glClearColor(colour_.r, colour_.g, colour_.b, colour_.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

engine::ImageData ReadBackWindow(int width, int height) {
    engine::ImageData image(width, height);
    std::vector<std::uint8_t> bottomUp(image.pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads the bottom row first.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Flips the rows: with height 3, image row 0 is copied from row 2 of the buffer, and row 2
    // from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)), row,
                    image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    return image;
}

std::size_t DistinctColours(const engine::ImageData& image, int x0, int y0, int x1, int y1) {
    std::set<std::uint32_t> colours;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::u8vec4 p = image.At(x, y);
            // Packs red, green and blue into one key, so (255, 128, 0) becomes 0xFF8000; alpha is
            // left out, and pixels differing only there count once.
            colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
        }
    return colours.size();
}

}  // namespace grell::testing
