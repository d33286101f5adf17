#pragma once
// What the ImGui tests need around an offscreen window: the ImGui backend on it, a pass that
// clears the window where the 3D image would be, and the drawn picture read back.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "Engine/Core/Engine.h"
#include "Engine/Render/ImageData.h"
#include "Engine/UI/ImGuiBackend.h"
#include "Engine/UI/Rect.h"
#include "tests/Support/OffscreenGl.h"

namespace grell::testing {

// An ImGui backend drawing into gl's window; null with `error` filled when ImGui cannot start.
// `gl` must outlive it. `finishBeneath` as in ImGuiBackendSettings.
std::unique_ptr<engine::ImGuiBackend> MakeImGuiBackend(OffscreenGl& gl, std::string& error,
                                                       std::function<bool(const glm::vec4*)> finishBeneath = {});

// Clears the window's width x height framebuffer to `colour` in the render phase, standing
// for the game's 3D image under the UI.
class ClearScreen final : public engine::EngineSubsystem {
public:
    ClearScreen(int width, int height, glm::vec4 colour) : width_(width), height_(height), colour_(colour) {}
    void Render() override;

private:
    int width_;
    int height_;
    glm::vec4 colour_;
};

// The window's framebuffer, width x height from the lower left corner, top row first.
engine::ImageData ReadBackWindow(int width, int height);

// Distinct RGB colours among the pixels [x0, x1) x [y0, y1) (top row 0): 1 means a flat
// area, where nothing such as text was drawn.
std::size_t DistinctColours(const engine::ImageData& image, int x0, int y0, int x1, int y1);
inline std::size_t DistinctColours(const engine::ImageData& image, const engine::Rect& r) {
    return DistinctColours(image, static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.xMax()),
                           static_cast<int>(r.yMax()));
}

}  // namespace grell::testing
