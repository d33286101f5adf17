// Process start to the end of the first frame of a scene, headless (goal: under 50 ms):
// spawns the real executable with --frames 1.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

void HeadlessFirstFrame(benchmark::State& state) {
    std::string dataDir = (std::filesystem::temp_directory_path() / "grell-startup-bench").string();
    std::vector<std::string> args = {GRELL_EXECUTABLE, "--headless", "--frames", "1", "--data-dir", dataDir};
    if (state.range(0) == 0) {
        args.push_back("--scene");
        args.push_back("LoopProof");
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start grell");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("grell failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}
// 0: the loop-proof scene; 1: the default first scene (the menu, once the game is there).
BENCHMARK(HeadlessFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
