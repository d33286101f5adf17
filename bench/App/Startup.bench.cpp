// Process start to the first frame presented, spawning the real executable with --frames 1:
// headless (goals: under 50 ms for "Menu" and for "Gane"), windowed offscreen for "Gane"
// (under 250 ms), and `grell --version` alone (under 10 ms, to the process's end). A game start
// includes the command line's exec of grell-game, as a player's does.
// The time of a game start is the moment the game says its first frame was presented (through
// GRELL_FIRST_FRAME_FD); the counter whole_run_ms beside it is the whole process with its
// shutdown, which the start-up goal does not count.
// GRELL_STARTUP_EXECUTABLE=path runs another build of grell instead of this tree's.
// GRELL_STARTUP_BASELINE=path starts that build too, turn about with the one measured, start by
// start (which goes first alternates): its times are the counters baseline_ms and
// baseline_whole_run_ms, so that before and after see the same swings of the machine's load.
// Figures and commands: bench/README.md.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/Support/GrellProcess.h"

namespace {

std::string Executable() {
    const char* other = std::getenv("GRELL_STARTUP_EXECUTABLE");
    return other && *other ? other : GRELL_EXECUTABLE;
}

std::string Baseline() {
    const char* baseline = std::getenv("GRELL_STARTUP_BASELINE");
    return baseline ? baseline : "";
}

enum class Until { FirstFrame, Exit };

// One start of `program`, or nothing (the benchmark then stops with the reason).
std::optional<grell::testing::SpawnedProgram::Timing> TimedStart(benchmark::State& state,
                                                                 grell::testing::SpawnedProgram& program, Until until) {
    const grell::testing::SpawnedProgram::Timing timing = program.RunTimed();
    if (!timing.exitedZero) {
        state.SkipWithError("grell failed or could not start");
        return std::nullopt;
    }
    if (until == Until::FirstFrame && timing.firstFrame < 0.0) {
        state.SkipWithError("grell never said its first frame was presented (a build without GRELL_FIRST_FRAME_FD?)");
        return std::nullopt;
    }
    return timing;
}

void Spawn(benchmark::State& state, std::vector<std::string> args, bool windowed, Until until) {
    const std::vector<std::string> environment = grell::testing::ChildEnvironment(windowed);
    std::optional<grell::testing::SpawnedProgram> baseline;
    if (const std::string other = Baseline(); !other.empty()) {
        std::vector<std::string> baselineArgs = args;
        baselineArgs[0] = other;
        baseline.emplace(std::move(baselineArgs), environment);
    }
    grell::testing::SpawnedProgram program(std::move(args), environment);
    const auto measure = [until](const grell::testing::SpawnedProgram::Timing& timing) {
        return until == Until::FirstFrame ? timing.firstFrame : timing.exited;
    };
    double wholeRuns = 0.0, baselineTimes = 0.0, baselineWholeRuns = 0.0;
    bool baselineFirst = true;
    for (auto _ : state) {
        if (baseline && baselineFirst) {
            const auto before = TimedStart(state, *baseline, until);
            if (!before) break;
            baselineTimes += measure(*before);
            baselineWholeRuns += before->exited;
        }
        const auto timing = TimedStart(state, program, until);
        if (!timing) break;
        state.SetIterationTime(measure(*timing));
        wholeRuns += timing->exited;
        if (baseline && !baselineFirst) {
            const auto after = TimedStart(state, *baseline, until);
            if (!after) break;
            baselineTimes += measure(*after);
            baselineWholeRuns += after->exited;
        }
        baselineFirst = !baselineFirst;
    }
    const auto perStart = [](double seconds) {
        return benchmark::Counter(seconds * 1000.0, benchmark::Counter::kAvgIterations);
    };
    state.counters["whole_run_ms"] = perStart(wholeRuns);
    if (baseline) {
        state.counters["baseline_ms"] = perStart(baselineTimes);
        state.counters["baseline_whole_run_ms"] = perStart(baselineWholeRuns);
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
    Spawn(state, FirstFrame(scenes[state.range(0)], true), false, Until::FirstFrame);
}
BENCHMARK(HeadlessFirstFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

// 20 starts: one windowed start swings by tens of milliseconds with the machine's load.
void WindowedFirstFrameGane(benchmark::State& state) {
    Spawn(state, FirstFrame("Gane", false), true, Until::FirstFrame);
}
BENCHMARK(WindowedFirstFrameGane)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

void Version(benchmark::State& state) { Spawn(state, {Executable(), "--version"}, false, Until::Exit); }
BENCHMARK(Version)->Unit(benchmark::kMillisecond)->Iterations(40)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
