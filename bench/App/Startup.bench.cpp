// Process start to the end of the first frame, spawning the real executable with --frames 1:
// headless (goals: under 50 ms for "Menu" and for "Gane"), windowed offscreen for "Gane"
// (under 250 ms), and `grell --version` alone (under 10 ms). A game start includes the command
// line's exec of grell-game, as a player's does.
// GRELL_STARTUP_EXECUTABLE=path runs another build of grell (an older one, for a before/after
// comparison in one run: --benchmark_repetitions with both in turn).
// Figures and commands: bench/README.md.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/Support/GrellProcess.h"

namespace {

std::string Executable() {
    const char* other = std::getenv("GRELL_STARTUP_EXECUTABLE");
    return other && *other ? other : GRELL_EXECUTABLE;
}

void Spawn(benchmark::State& state, std::vector<std::string> args, bool windowed) {
    grell::testing::SpawnedProgram program(std::move(args), grell::testing::ChildEnvironment(windowed));
    for (auto _ : state) {
        if (!program.Run()) {
            state.SkipWithError("grell failed or could not start");
            break;
        }
    }
}

std::vector<std::string> FirstFrame(const char* scene, bool headless) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "grell-startup-bench").string();
    std::vector<std::string> args = {Executable(), "--frames", "1", "--data-dir", dataDir};
    if (headless) args.push_back("--headless");
    if (scene) {
        args.push_back("--scene");
        args.push_back(scene);
    }
    return args;
}

// 0: the loop-proof scene (the loop alone); 1: the default first scene ("Menu"); 2: "Gane".
void HeadlessFirstFrame(benchmark::State& state) {
    static const char* const scenes[] = {"LoopProof", nullptr, "Gane"};
    Spawn(state, FirstFrame(scenes[state.range(0)], true), false);
}
BENCHMARK(HeadlessFirstFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(20);

void WindowedFirstFrameGane(benchmark::State& state) { Spawn(state, FirstFrame("Gane", false), true); }
BENCHMARK(WindowedFirstFrameGane)->Unit(benchmark::kMillisecond)->Iterations(10);

void Version(benchmark::State& state) { Spawn(state, {Executable(), "--version"}, false); }
BENCHMARK(Version)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
