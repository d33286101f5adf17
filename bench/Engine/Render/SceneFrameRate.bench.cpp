// Frames per second through the whole engine at 1280x720 offscreen: the RenderTest scene
// (a room, 4 point lights, a shadowing spot light, fog) and the shipped level "Gane" against a
// single lit box, each frame a full Tick (scene components, physics, render) and a buffer swap.
// The level runs in the game's own set-up (GameApp: window, input, audio, UI, the SDK and the
// game's scripts), the way `grell --scene Gane` plays it, as it opens and with the flashlight
// on; allocs/frame counts the heap allocations of its frames, shadow draws/frame the caster
// draws into the flashlight's shadow maps.
// Run pinned to two cores to match a phone-class budget, one benchmark at a time:
//   flock /tmp/grell-bench.lock taskset -c 11,12 grell_engine_scene_bench
// Goal: the level at >= 60 fps and >= 0.6x the single lit box of the same run.
// Figures and commands: bench/README.md.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "App/GameApp.h"
#include "App/GameWindow.h"

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Platform/SdlWindow.h"
#include "Engine/Render/RenderSubsystem.h"
#include "Engine/Render/RenderTypes.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/Support/OffscreenGl.h"

namespace {

using namespace engine;

constexpr const char* kSingleBox = R"({"objects": [
  {"name": "Camera", "position": [0, 1.7, -4], "rotation": [18, 0, 0], "components": [{"type": "Camera"}]},
  {"name": "Box", "position": [0, 0.4, 0], "scale": [0.8, 0.8, 0.8],
   "components": [{"type": "MeshRenderer", "primitive": "Box", "materials": ["Engine/Materials/Crate"]}]},
  {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "lightType": "Directional"}]}]})";

using Context = grell::testing::OffscreenGl;

Context& Shared() {
    static Context c = [] {
        // 1280x720; a 512-texel shadow map: the rooms are small, and filling the map is a
        // large share of a frame on llvmpipe.
        Context context = Context::Open(WindowSettings{}, GlRenderBackendSettings{512});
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

// CPU seconds of the whole process (the driver's rasteriser threads too): steadier than the
// wall clock on a loaded machine.
double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each benchmark draws into its own window; the other one's context may be current.
void MakeCurrent(const engine::Window& window) {
    if (const auto* sdl = dynamic_cast<const SdlWindow*>(&window))
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(sdl->NativeWindowHandle()),
                           static_cast<SDL_GLContext>(sdl->NativeGlContext()));
}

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
    MakeCurrent(*c.window);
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
        const double cpuBefore = ProcessSeconds();
        for (auto _ : state) {
            engine.Tick();
            c.window->SwapBuffers();
        }
        state.counters["cpu ms/frame"] =
            benchmark::Counter((ProcessSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations()));
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EngineSingleLitBox(benchmark::State& state) { RunScene(state, nullptr); }
void BM_EngineRenderTestScene(benchmark::State& state) { RunScene(state, "RenderTest"); }

// The game, started once per process as `grell --scene Gane --seed 1` would start it; kept
// across repetitions (the game's set-up is process-wide).
std::unique_ptr<GameApp> app;  // ended in main, before the window's context goes

GameApp* Game(std::string& error) {
    static std::string startError;
    static bool tried = false;
    if (!tried) {
        tried = true;
        Shared();  // the same offscreen driver and assets; opens SDL's video first
        AppOptions options;
        options.scene = "Gane";
        options.seed = 1;
        options.dataDir = (std::filesystem::temp_directory_path() / "grell-scene-bench").string();
        options.assets = std::string(GRELL_SOURCE_DIR) + "/Assets";
        try {
            auto started = std::make_unique<GameApp>(options, std::filesystem::path(GRELL_SOURCE_DIR) / "grell");
            started->Start();
            if (!started->HasDisplay()) throw std::runtime_error("no window: the game runs headless");
            app = std::move(started);
        } catch (const std::exception& e) {
            startError = e.what();
        }
    }
    error = startError;
    return app.get();
}

// The player's flashlight, as picking it up makes it: the hand object active, its spot light
// (with the shadow map) on. Null when the level has none.
GameObject* HandFlashlight() {
    GameObject* camera = GameObject::Find("PlayerCamera");
    Transform* hand = camera ? camera->transform().Find("HandFlashlight") : nullptr;
    return hand ? &hand->gameObject() : nullptr;
}

void PlayGane(benchmark::State& state, GameApp& game, const char* caseName) {
    MakeCurrent(game.window().window());
    for (int i = 0; i < 3; ++i) {
        game.engine().Tick();
        game.window().Present();
    }
    const std::size_t before = grell::testing::AllocationsSoFar();
    const double cpuBefore = ProcessSeconds();
    double shadowDraws = 0;
    for (auto _ : state) {
        game.engine().Tick();
        game.window().Present();
        shadowDraws += game.renderBackend().LastFrameStats().shadowDrawCalls;
    }
    // Read before the counters below are set: each new counter allocates its map entry.
    const std::size_t allocations = grell::testing::AllocationsSoFar() - before;
    state.counters["shadow draws/frame"] = benchmark::Counter(shadowDraws, benchmark::Counter::kAvgIterations);
    // With GRELL_SCENE_BENCH_PICTURES=<folder>, the last frame of each case as <case>.png: to
    // see that a binary drew the level it was meant to, and how.
    if (const char* folder = std::getenv("GRELL_SCENE_BENCH_PICTURES"))
        game.renderBackend().SaveScreenshot(std::string(folder) + "/" + caseName + ".png");
    state.counters["cpu ms/frame"] =
        benchmark::Counter((ProcessSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations()));
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The level as it opens: the start panel over the hall, the flashlight not yet picked up.
void BM_EngineGaneLevel(benchmark::State& state) {
    std::string error;
    GameApp* game = Game(error);
    if (!game) {
        state.SkipWithError(("the game did not start: " + error).c_str());
        return;
    }
    PlayGane(state, *game, "BM_EngineGaneLevel");
}

// The same view with the flashlight in hand and on: the player's usual state in the dark
// rooms, a shadowing spot light more than the opening frame has.
void BM_EngineGaneLevelFlashlight(benchmark::State& state) {
    std::string error;
    GameApp* game = Game(error);
    if (!game) {
        state.SkipWithError(("the game did not start: " + error).c_str());
        return;
    }
    GameObject* flashlight = HandFlashlight();
    if (!flashlight) {
        state.SkipWithError("the level has no /Player/PlayerCamera/HandFlashlight");
        return;
    }
    flashlight->SetActive(true);
    PlayGane(state, *game, "BM_EngineGaneLevelFlashlight");
    flashlight->SetActive(false);
}

BENCHMARK(BM_EngineSingleLitBox)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_EngineRenderTestScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_EngineGaneLevel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_EngineGaneLevelFlashlight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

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
    const double level = framesPerSecond["BM_EngineGaneLevel"];
    if (box > 0 && room > 0)
        std::printf("engine, single lit box: %.1f fps; engine, RenderTest scene: %.1f fps; ratio %.2f\n", box, room,
                    room / box);
    if (box > 0 && level > 0)
        std::printf("engine, single lit box: %.1f fps; game, level \"Gane\" with UI: %.1f fps; ratio %.2f\n", box,
                    level, level / box);
    app.reset();
    benchmark::Shutdown();
    return 0;
}
