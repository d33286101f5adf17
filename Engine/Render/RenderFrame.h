#pragma once
// One frame as plain data: what the main loop hands the renderer. Nothing here is owned by the
// frame except its lists; meshes and materials must outlive the Render call. Reuse one
// RenderFrame across frames (Clear keeps the capacity) so steady frames allocate nothing.

#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "Engine/Render/CameraView.h"
#include "Engine/Render/Fog.h"
#include "Engine/Render/LightData.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

namespace engine {

// Lights beyond these counts (enabled ones, in list order) are left out of the frame.
inline constexpr int kMaxDirectionalLights = 1;
inline constexpr int kMaxPointLights = 8;
inline constexpr int kMaxSpotLights = 2;

struct DrawItem {
    const Mesh* mesh = nullptr;
    // Submesh i is drawn with materials[i]; submeshes without a material are not drawn, and
    // materials without a submesh are ignored.
    std::span<const Material> materials;
    glm::mat4 model{1.0f};
    // A ShaderKind::Outline material draws the highlight around the whole item; null: none.
    const Material* outline = nullptr;
    bool castsShadows = true;
};

struct RenderFrame {
    int width = 0;  // output size in pixels; the camera's aspect follows it
    int height = 0;
    CameraView camera;
    std::vector<LightData> lights;
    glm::vec3 ambient{0.05f};
    Fog fog;
    std::vector<DrawItem> items;
    // The post-render image pass: the rendered image is copied to the output through this
    // material (a ShaderKind::Pixelate one), or unchanged when null.
    const Material* imageEffect = nullptr;

    void Clear() {
        lights.clear();
        items.clear();
        imageEffect = nullptr;
    }
};

}  // namespace engine
