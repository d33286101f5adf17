// The level's frame time through the real game, on desktop OpenGL 3.3 core (/0) and on OpenGL
// ES 3.0 (/1, what a phone gives; Mesa's ES 3.2 offscreen). Each run starts grell on the level
// with the touch controls and the stepped clock twice, for 60 and for 360 frames, and reports
// the difference over the 300 frames between: start-up and loading drop out.
// Run pinned, one run: taskset -c 12 grell_level_frame_bench

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/Support/GrellProcess.h"

namespace {

// Seconds the game took for `frames` frames, or a negative value when it failed.
double RunLevel(bool gles, int frames) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "grell-level-frame-bench").string();
    std::vector<std::string> args = {GRELL_EXECUTABLE,       "--scene",    "Gane", "--mobile",
                                     "--stepped-clock",      "--seed",     "5",    "--frames",
                                     std::to_string(frames), "--data-dir", dataDir};
    if (gles) args.push_back("--gles");
    grell::testing::SpawnedProgram program(std::move(args), grell::testing::ChildEnvironment(true),
                                           grell::testing::SpawnedProgram::Output::Kept);
    const auto start = std::chrono::steady_clock::now();
    if (!program.Run()) return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void LevelFrame(benchmark::State& state) {
    const bool gles = state.range(0) == 1;
    for (auto _ : state) {
        const double shortRun = RunLevel(gles, 60);
        const double longRun = RunLevel(gles, 360);
        if (shortRun < 0.0 || longRun < 0.0) {
            state.SkipWithError("grell failed (no offscreen GL here?)");
            break;
        }
        state.SetIterationTime((longRun - shortRun) / 300.0);
    }
}

BENCHMARK(LevelFrame)->Arg(0)->Arg(1)->ArgName("gles")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
