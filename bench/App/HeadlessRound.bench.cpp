// Heap allocations per frame of the headless game (goal: none), counted over a whole round
// that the built-in player plays from the start of the level "Gane" (`grell --headless
// --autoplay --scene Gane`), after its first frames. Reports the average per frame, the frames
// that allocated at all and the most any one frame made.
// Figures and commands: bench/README.md.

#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "App/GameApp.h"
#include "Assets/Scripts/AutoPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "tests/Support/AllocationCounter.h"

namespace {

void BM_HeadlessGaneRound(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        AppOptions options;
        options.headless = true;
        options.autoplay = true;
        options.scene = "Gane";
        options.seed = 1;
        options.dataDir = (std::filesystem::temp_directory_path() / "grell-round-bench").string();
        options.assets = std::string(GRELL_SOURCE_DIR) + "/Assets";
        GameApp app(options, std::filesystem::path(GRELL_SOURCE_DIR) / "grell");
        app.Start();
        for (int i = 0; i < 30; ++i) app.engine().Tick();  // settle: first Starts, lists sized
        long frames = 0, allocatingFrames = 0, most = 0, total = 0;
        const AutoPlayer* player = app.engine().FindObjectOfType<AutoPlayer>(true);
        while (!engine::Application::QuitRequested() && frames < 60L * 60 * 10 && !(player && player->Finished())) {
            const std::size_t before = grell::testing::AllocationsSoFar();
            app.engine().Tick();
            const long made = static_cast<long>(grell::testing::AllocationsSoFar() - before);
            ++frames;
            total += made;
            if (made > 0) ++allocatingFrames;
            if (made > most) most = made;
            player = app.engine().FindObjectOfType<AutoPlayer>(true);
        }
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["allocs/frame"] = frames ? static_cast<double>(total) / static_cast<double>(frames) : 0.0;
        state.counters["allocating frames"] = static_cast<double>(allocatingFrames);
        state.counters["most in a frame"] = static_cast<double>(most);
    }
}
BENCHMARK(BM_HeadlessGaneRound)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
