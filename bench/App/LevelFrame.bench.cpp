// The level's frame time through the real game, on desktop OpenGL 3.3 core (/0) and on OpenGL
// ES 3.0 (/1, what a phone gives; Mesa's ES 3.2 offscreen). Each run starts grell on the level
// with the touch controls and the stepped clock twice, for 60 and for 360 frames, and reports
// the difference over the 300 frames between: start-up and loading drop out.
// Run pinned, one run: taskset -c 12 grell_level_frame_bench
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/Support/GrellProcess.h"

extern char** environ;

namespace {

// Seconds the game took for `frames` frames, or a negative value when it failed.
double RunLevel(bool gles, int frames) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "grell-level-frame-bench").string();
    std::vector<std::string> args = {GRELL_EXECUTABLE,       "--scene",    "Gane", "--mobile",
                                     "--stepped-clock",      "--seed",     "5",    "--frames",
                                     std::to_string(frames), "--data-dir", dataDir};
    if (gles) args.push_back("--gles");
    std::vector<char*> argv = grell::testing::CStringArray(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) environment.emplace_back(*e);
    std::vector<char*> envp = grell::testing::CStringArray(environment);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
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
