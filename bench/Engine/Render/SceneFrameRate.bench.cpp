// Frames per second through the whole engine at 1280x720 offscreen: the RenderTest scene
// (a room, 4 point lights, a shadowing spot light, fog) against a single lit box, each frame
// a full Tick (scene components, physics, render) and a buffer swap.
// Run pinned to two cores to match a phone-class budget: taskset -c 0,1 grell_engine_scene_bench

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "bench/Engine/Render/OffscreenGl.h"
#include "Engine/Render/RenderSubsystem.h"
#include "Engine/Render/RenderTypes.h"

namespace {

using namespace engine;

constexpr const char* kSingleBox = R"({"objects": [
  {"name": "Camera", "position": [0, 1.7, -4], "rotation": [18, 0, 0], "components": [{"type": "Camera"}]},
  {"name": "Box", "position": [0, 0.4, 0], "scale": [0.8, 0.8, 0.8],
   "components": [{"type": "MeshRenderer", "primitive": "Box", "materials": ["Engine/Materials/Crate"]}]},
  {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "lightType": "Directional"}]}]})";

using Context = grell::bench::OffscreenGl;

Context& Shared() {
    static Context c = [] {
        Context context = grell::bench::OpenOffscreenGl();
        Resources::SetAssetsRoot(std::string(GRELL_SOURCE_DIR) + "/Assets");
        RegisterRenderTypes(TypeRegistry::Instance());
        RegisterPhysicsTypes(TypeRegistry::Instance());
        RegisterAudioTypes(TypeRegistry::Instance());  // the scene has a listener; no backend is needed
        Log::SetStderrEnabled(false);
        return context;
    }();
    return c;
}

std::map<std::string, double> framesPerSecond;

void RunScene(benchmark::State& state, const char* sceneName) {
    Context& c = Shared();
    if (!c.renderer) {
        state.SkipWithError(("no offscreen GL context: " + c.error).c_str());
        return;
    }
    PhysicsSubsystem physics;
    RenderSubsystem render(*c.renderer, [&c] {
        const PixelSize size = c.window->DrawableSize();
        return glm::ivec2(size.width, size.height);
    });
    {
        Engine engine;
        engine.AddSubsystem(&physics);
        engine.AddSubsystem(&render);
        if (sceneName) {
            SceneFile::Install(engine);
            engine.LoadSceneNow(sceneName);
        } else {
            SceneFile::BuildFromText(engine, kSingleBox, "single lit box");
        }
        for (int i = 0; i < 3; ++i) engine.Tick();
        for (auto _ : state) {
            engine.Tick();
            c.window->SwapBuffers();
        }
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EngineSingleLitBox(benchmark::State& state) { RunScene(state, nullptr); }
void BM_EngineRenderTestScene(benchmark::State& state) { RunScene(state, "RenderTest"); }

BENCHMARK(BM_EngineSingleLitBox)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_EngineRenderTestScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (auto it = run.counters.find("fps"); it != run.counters.end())
                framesPerSecond[run.benchmark_name().substr(0, run.benchmark_name().find('/'))] = it->second;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double box = framesPerSecond["BM_EngineSingleLitBox"];
    const double room = framesPerSecond["BM_EngineRenderTestScene"];
    if (box > 0 && room > 0)
        std::printf("engine, single lit box: %.1f fps; engine, RenderTest scene: %.1f fps; ratio %.2f\n", box, room, room / box);
    benchmark::Shutdown();
    return 0;
}
