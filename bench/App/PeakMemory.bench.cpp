// Peak memory (the most resident memory the process ever had, ru_maxrss of the child) of the
// real executable: the level "Gane" drawn in an offscreen window at 1280x720 (goal: at most
// 150 MB), the empty loop-proof scene drawn the same way (what the window, GL, llvmpipe and
// OpenAL cost before any level: the floor under the goal), and "Gane" headless.
// GRELL_MEMORY_EXECUTABLE=path measures another build of grell (before/after in one run).
// Figures and commands: bench/README.md.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

std::string Executable() {
    const char* other = std::getenv("GRELL_MEMORY_EXECUTABLE");
    return other && *other ? other : GRELL_EXECUTABLE;
}

// Runs grell once per iteration and reports the mean and the largest peak, in MB.
void MeasurePeak(benchmark::State& state, const char* scene, bool headless, int frames) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "grell-memory-bench").string();
    std::vector<std::string> args = {Executable(), "--scene", scene,        "--frames", std::to_string(frames),
                                     "--seed",     "1",       "--data-dir", dataDir};
    if (headless) args.emplace_back("--headless");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) environment.emplace_back(*e);
    environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    double sumMb = 0.0, mostMb = 0.0;
    int runs = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("cannot start grell");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("grell failed");
            break;
        }
        const double mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
        sumMb += mb;
        mostMb = std::max(mostMb, mb);
        ++runs;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (runs > 0) {
        state.counters["peak MB"] = sumMb / runs;
        state.counters["most MB"] = mostMb;
    }
}

// The level as it opens (the start panel over the house), 300 frames: fonts, textures, sounds
// and shaders are all in by then.
void WindowedGane(benchmark::State& state) { MeasurePeak(state, "Gane", false, 300); }
BENCHMARK(WindowedGane)->Unit(benchmark::kMillisecond)->Iterations(5);

void WindowedEmptyScene(benchmark::State& state) { MeasurePeak(state, "LoopProof", false, 300); }
BENCHMARK(WindowedEmptyScene)->Unit(benchmark::kMillisecond)->Iterations(5);

void HeadlessGane(benchmark::State& state) { MeasurePeak(state, "Gane", true, 300); }
BENCHMARK(HeadlessGane)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
