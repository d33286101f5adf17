// Frames per second at 1280x720 offscreen: one lit box, and the game's heaviest room setup
// (4 point lights, a shadowing spot light, fog and the pixelation pass).
// Run pinned to two cores to match a phone-class budget: taskset -c 0,1 grell_engine_render_bench

#include <cstdio>
#include <cstdlib>
#include <map>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/MeshGenerators.h"
#include "tests/Support/OffscreenGl.h"

namespace {

using namespace engine;
// Sets the size of the rendered frames only. The window takes its size from WindowSettings{}, so a
// change here does not resize it.
constexpr int kWidth = 1280, kHeight = 720;

using Context = grell::testing::OffscreenGl;

// The static is opened on the first call and then shared by both benchmarks. A failed open is kept
// too: later calls return the same context, with no renderer and the reason in error, and do not
// try again.
Context& Shared() {
    static Context c = [] {
        // 1280x720; a 512-texel shadow map: the rooms are small, and filling the map is a
        // large share of a frame on llvmpipe.
        Context context = Context::Open(WindowSettings{}, GlRenderBackendSettings{512});
        return context;
    }();
    return c;
}

// The frame holds raw pointers to the meshes and to pixelate in this same object, so a Scene must
// stay where it was built and outlive each Render call that uses its frame. A copy would still
// point into the original.
struct Scene {
    Mesh plane{MeshGenerators::Plane(10, 10, 8)};
    Mesh box{MeshGenerators::Box(glm::vec3(0.8f))};
    std::vector<Material> grey{Material()};
    Material pixelate{ShaderKind::Pixelate};
    RenderFrame frame;

    explicit Scene(bool room) {
        frame.width = kWidth;
        frame.height = kHeight;
        frame.camera.position = {0, 1.7f, -4};
        // Looks from (0, 1.7, -4) at (0, 0.4, 0), which is about 18 degrees downward along +Z. The
        // direction is normalized first because quatLookAtLH expects unit length.
        frame.camera.rotation =
            glm::quatLookAtLH(glm::normalize(glm::vec3(0, 0.4f, 0) - frame.camera.position), glm::vec3(0, 1, 0));
        const glm::mat4 id(1.0f);
        auto add = [&](const Mesh& m, const glm::mat4& model) {
            DrawItem item;
            item.mesh = &m;
            item.materials = grey;
            item.model = model;
            frame.items.push_back(item);
        };
        add(box, glm::translate(id, {0, 0.4f, 0}));
        LightData sun;
        sun.type = LightType::Directional;
        sun.direction = {0.3f, -1, 0.5f};
        frame.lights.push_back(sun);
        // The single-box case ends here with one item and one directional light, the baseline that
        // the room is compared with.
        if (!room) return;
        add(plane, id);
        // The product applies the rotation first, then the move. Turning -90 degrees about X takes
        // +Y to -Z, so this plane at z = 5 faces back towards the camera; the next two turn +Y to
        // +X and -X, facing inwards from the sides.
        add(plane, glm::translate(id, {0, 5, 5}) * glm::rotate(id, glm::radians(-90.0f), {1, 0, 0}));
        add(plane, glm::translate(id, {-5, 5, 0}) * glm::rotate(id, glm::radians(-90.0f), {0, 0, 1}));
        add(plane, glm::translate(id, {5, 5, 0}) * glm::rotate(id, glm::radians(90.0f), {0, 0, 1}));
        for (int i = 0; i < 4; ++i) {
            LightData p;
            p.type = LightType::Point;
            // The parity of i picks the x side and its half picks the depth: 0 is (-3, 3), 1 is
            // (3, 3), 2 is (-3, -1) and 3 is (3, -1) in x and z.
            p.position = {i % 2 ? 3.0f : -3.0f, 2.5f, i < 2 ? 3.0f : -1.0f};
            p.range = 6;
            p.color = {1, 0.8f, 0.6f};
            frame.lights.push_back(p);
        }
        LightData spot;
        spot.type = LightType::Spot;
        // Offset from the eye, because shadows cast by a light exactly at the camera would be
        // hidden behind their casters.
        spot.position = frame.camera.position + glm::vec3(0.3f, -0.2f, 0);
        spot.direction = frame.camera.Forward();
        spot.spotAngle = 50;
        spot.range = 15;
        spot.castsShadows = true;
        frame.lights.push_back(spot);
        frame.fog = {FogMode::Exp2, {0.05f, 0.05f, 0.06f}, 0.08f, 0, 50};
        pixelate.SetFloat("_PixelSize", 4);
        frame.imageEffect = &pixelate;
    }
};

// Filled by RatioReporter as results arrive and read by main once all benchmarks have run.
std::map<std::string, double> framesPerSecond;

void RenderScene(benchmark::State& state, bool room) {
    Context& c = Shared();
    if (!c.renderer) {
        state.SkipWithError(("no offscreen GL context: " + c.error).c_str());
        return;
    }
    Scene scene(room);
    // Unmeasured frames, so that work done only on first use stays out of the timing.
    for (int i = 0; i < 3; ++i) c.renderer->Render(scene.frame);
    for (auto _ : state) {
        c.renderer->Render(scene.frame);
        c.window->SwapBuffers();  // finishes the frame as the main loop would
    }
    // kIsRate divides the count by the elapsed time, which is wall time under UseRealTime: 120
    // frames in 2 s report 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SingleLitBox(benchmark::State& state) { RenderScene(state, false); }
void BM_RoomWithShadowFogPixelate(benchmark::State& state) { RenderScene(state, true); }

// Wall time also covers waiting for rasteriser threads, which the main thread's CPU time would
// miss. MinTime and UseRealTime also become part of the run name, so changing them here means
// changing the lookup strings in main.
BENCHMARK(BM_SingleLitBox)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RoomWithShadowFogPixelate)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Calls the base first to keep the normal console table, then stores the rates. A skipped run
    // has no fps counter and leaves no entry.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find("fps");
            if (it != run.counters.end()) framesPerSecond[run.benchmark_name()] = it->second;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A name that was filtered out or skipped reads as 0 here, and the check below then drops the
    // ratio line instead of dividing by zero. With 200 fps for the box and 50 for the room, the
    // ratio is 0.25.
    const double box = framesPerSecond["BM_SingleLitBox/min_time:2.000/real_time"];
    const double room = framesPerSecond["BM_RoomWithShadowFogPixelate/min_time:2.000/real_time"];
    if (box > 0 && room > 0)
        std::printf("single lit box: %.1f fps; room (4 points, shadowing spot, fog, pixelate): %.1f fps; ratio %.2f\n",
                    box, room, room / box);
    benchmark::Shutdown();
    return 0;
}
