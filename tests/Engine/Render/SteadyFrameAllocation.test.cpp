// Steady frames must not allocate: the renderer runs every frame on phones, where allocator
// hiccups show as dropped frames. Counts global operator new across repeated frames (Mesa
// allocates with malloc, so only our own C++ allocations are counted).

#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "Engine/Render/NullRenderBackend.h"
#include "GlTestContext.h"
#include "RoomScene.h"

#if defined(__SANITIZE_ADDRESS__)
#define GRELL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRELL_ASAN 1
#endif
#endif

namespace {
std::atomic<long> allocations{0};
}

// AddressSanitizer owns the global allocator (and Mesa's LLVM frees through it), so the
// counting allocator is left out of sanitizer builds and the tests skip there.
#if !defined(GRELL_ASAN)

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace engine::test {
namespace {

#if defined(GRELL_ASAN)
#define SKIP_UNLESS_COUNTING() GTEST_SKIP() << "allocation counting is off under AddressSanitizer"
#else
#define SKIP_UNLESS_COUNTING() (void)0
#endif

long AllocationsOverFrames(RenderBackend& renderer, const RenderFrame& frame) {
    for (int i = 0; i < 3; ++i) renderer.Render(frame);  // uploads, target creation
    const long before = allocations.load();
    for (int i = 0; i < 10; ++i) renderer.Render(frame);
    return allocations.load() - before;
}

TEST(SteadyFrameAllocation, GlRenderBackendAllocatesNothingPerFrame) {
    SKIP_UNLESS_COUNTING();
    GlTestContext& context = GlTestContext::Shared(320, 180);
    if (!context.renderer) GTEST_SKIP() << "no offscreen GL context: " << context.error;
    RoomScene scene(320, 180);
    scene.Box().outline = &scene.outline;
    scene.frame.imageEffect = &scene.pixelate;
    scene.frame.fog.mode = FogMode::Linear;
    scene.LampMaterial().EnableKeyword("_EMISSION");
    EXPECT_EQ(AllocationsOverFrames(*context.renderer, scene.frame), 0);
}

TEST(SteadyFrameAllocation, NullRenderBackendAllocatesNothingPerFrame) {
    SKIP_UNLESS_COUNTING();
    NullRenderBackend renderer;
    RoomScene scene(320, 180);
    scene.Box().outline = &scene.outline;
    EXPECT_EQ(AllocationsOverFrames(renderer, scene.frame), 0);
}

}  // namespace
}  // namespace engine::test
