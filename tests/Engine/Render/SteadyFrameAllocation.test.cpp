// Steady frames must not allocate: the renderer runs every frame on phones, where allocator
// hiccups show as dropped frames. Counts global operator new across repeated frames (Mesa
// allocates with malloc, so only our own C++ allocations are counted).

#include <gtest/gtest.h>

#include "Engine/Render/NullRenderBackend.h"
#include "GlTestContext.h"
#include "RoomScene.h"
#include "tests/Support/AllocationCounter.h"

namespace engine::test {
namespace {

std::size_t AllocationsOverFrames(RenderBackend& renderer, const RenderFrame& frame) {
    for (int i = 0; i < 3; ++i) renderer.Render(frame);  // uploads, target creation
    const grell::testing::AllocationCounter allocations;
    for (int i = 0; i < 10; ++i) renderer.Render(frame);
    return allocations.Count();
}

TEST(SteadyFrameAllocation, GlRenderBackendAllocatesNothingPerFrame) {
    grell::testing::OffscreenGl& context = SharedGlContext(320, 180);
    if (!context.renderer) GTEST_SKIP() << "no offscreen GL context: " << context.error;
    RoomScene scene(320, 180);
    scene.Box().outline = &scene.outline;
    scene.frame.imageEffect = &scene.pixelate;
    scene.frame.fog.mode = FogMode::Linear;
    scene.LampMaterial().EnableKeyword("_EMISSION");
    EXPECT_EQ(AllocationsOverFrames(*context.renderer, scene.frame), 0u);
}

TEST(SteadyFrameAllocation, NullRenderBackendAllocatesNothingPerFrame) {
    NullRenderBackend renderer;
    RoomScene scene(320, 180);
    scene.Box().outline = &scene.outline;
    EXPECT_EQ(AllocationsOverFrames(renderer, scene.frame), 0u);
}

}  // namespace
}  // namespace engine::test
