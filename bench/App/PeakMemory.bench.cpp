// Peak memory (the most resident memory the process ever had, ru_maxrss of the child) of the
// real executable: the level "Gane" drawn in an offscreen window at 1280x720 as it opens and
// played through a whole round by the built-in player (goal: at most 150 MB both), the empty
// loop-proof scene drawn the same way (what the window, GL, llvmpipe and OpenAL cost before
// any level: the floor under the goal), and "Gane" headless.
// GRELL_MEMORY_EXECUTABLE=path measures another build of grell (before/after in one run).
// Figures and commands: bench/README.md.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/Support/GrellProcess.h"

namespace {

std::string Executable() {
    const char* other = std::getenv("GRELL_MEMORY_EXECUTABLE");
    return other && *other ? other : GRELL_EXECUTABLE;
}

struct Run {
    const char* scene;
    bool headless = false;
    int frames = 0;         // 0: until the program ends by itself
    bool autoplay = false;  // the built-in player plays one round (exit 0 only when it won)
};

// Runs grell once per iteration and reports the mean and the largest peak, in MB.
void MeasurePeak(benchmark::State& state, const Run& run) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "grell-memory-bench").string();
    std::vector<std::string> args = {Executable(), "--scene", run.scene, "--seed", "1", "--data-dir", dataDir};
    if (run.frames > 0) {
        args.emplace_back("--frames");
        args.emplace_back(std::to_string(run.frames));
    }
    if (run.headless) args.emplace_back("--headless");
    if (run.autoplay) args.emplace_back("--autoplay");
    grell::testing::SpawnedProgram program(std::move(args), grell::testing::ChildEnvironment(true));
    double sumMb = 0.0, mostMb = 0.0;
    int runs = 0;
    for (auto _ : state) {
        rusage usage{};
        if (!program.Run(&usage)) {
            state.SkipWithError("grell failed, could not start, or did not win its autoplayed round");
            break;
        }
        const double mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
        sumMb += mb;
        mostMb = std::max(mostMb, mb);
        ++runs;
    }
    if (runs > 0) {
        state.counters["peak MB"] = sumMb / runs;
        state.counters["most MB"] = mostMb;
    }
}

// The level as it opens (the start panel over the house), 300 frames: fonts, textures, sounds
// and shaders are all in by then.
void WindowedGane(benchmark::State& state) { MeasurePeak(state, {.scene = "Gane", .frames = 300}); }
BENCHMARK(WindowedGane)->Unit(benchmark::kMillisecond)->Iterations(5);

// The level played: the built-in player walks every room, finds the voices (each clip played
// for the first time, the flashlight's shadow on) and wins, so the end panel's large texts are
// drawn too. About 70 s a run on two cores, so three runs.
void WindowedGanePlayed(benchmark::State& state) { MeasurePeak(state, {.scene = "Gane", .autoplay = true}); }
BENCHMARK(WindowedGanePlayed)->Unit(benchmark::kMillisecond)->Iterations(3);

void WindowedEmptyScene(benchmark::State& state) { MeasurePeak(state, {.scene = "LoopProof", .frames = 300}); }
BENCHMARK(WindowedEmptyScene)->Unit(benchmark::kMillisecond)->Iterations(5);

void HeadlessGane(benchmark::State& state) { MeasurePeak(state, {.scene = "Gane", .headless = true, .frames = 300}); }
BENCHMARK(HeadlessGane)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
