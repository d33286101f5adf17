#pragma once
// Runs the real `grell` executable as a player's shell would, with extra environment settings
// and an optional wrapper command in front (e.g. one that mounts the data folder read-only);
// and, for the benchmarks that time or measure whole runs, a program started directly.

#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>

namespace grell::testing {

struct GrellRun {
    int status = -1;     // the exit status; -1 when killed by a signal or not started
    std::string output;  // stdout and stderr together
};

// `environment` is prepended as shell assignments ("NAME=value ..."), `arguments` are passed as
// given (quote paths yourself).
GrellRun RunGrell(const std::string& arguments, const std::string& environment = {}, const std::string& wrapper = {});

// This process's environment, with SDL_VIDEODRIVER=offscreen in place of its own value when
// `offscreen` is set.
std::vector<std::string> ChildEnvironment(bool offscreen);

// A program started again and again with the same arguments (args[0] is its path) and
// environment, without a shell; its standard error, and its standard output unless kept, go
// to /dev/null.
class SpawnedProgram {
public:
    enum class Output { Discarded, Kept };
    SpawnedProgram(std::vector<std::string> args, std::vector<std::string> environment,
                   Output standardOutput = Output::Discarded);
    ~SpawnedProgram();
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    // Starts it and waits for its end: true when it exited with status 0. `usage`, when given,
    // receives what the run used (ru_maxrss: its peak resident memory in KiB).
    bool Run(rusage* usage = nullptr);

    // One run timed from the spawn, in seconds: to the first frame the game presented (it says
    // so through the descriptor named by GRELL_FIRST_FRAME_FD) and to the process's end.
    struct Timing {
        bool exitedZero = false;
        double firstFrame = -1.0;  // negative: it ended without saying (it failed before its
                                   // first frame, never draws one, or is a build without the signal)
        double exited = 0.0;
    };
    Timing RunTimed();

private:
    std::vector<std::string> args_, environment_;
    std::vector<char*> argv_, envp_;
    posix_spawn_file_actions_t actions_{};
    bool discardOutput_ = true;
};

// Runs another program the same way (a copy of `grell` elsewhere, say).
GrellRun RunProgram(const std::string& program, const std::string& arguments);

// Single-quoted for the shell.
std::string Quoted(const std::string& text);

}  // namespace grell::testing
