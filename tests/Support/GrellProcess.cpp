/*
 * Runs programs as child processes in two ways. SpawnedProgram prepares its argument and
 * environment arrays once and starts the program with posix_spawn, either to check its exit or to
 * time its first frame and its end. RunGrell and RunProgram build a shell command instead and
 * collect its output through popen.
 */
#include "tests/Support/GrellProcess.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace grell::testing {

namespace {

// The null-terminated array of C strings that posix_spawn takes; valid while `strings` lives
// unchanged.
std::vector<char*> CStringArray(std::vector<std::string>& strings) {
    std::vector<char*> array;
    array.reserve(strings.size() + 1);
    for (std::string& s : strings) array.push_back(s.data());
    array.push_back(nullptr);
    return array;
}

}  // namespace

std::vector<std::string> ChildEnvironment(bool offscreen) {
    std::vector<std::string> environment;
    // With offscreen set, an inherited SDL_VIDEODRIVER is left out, so the entry added below is
    // the only one.
    for (char** e = environ; *e; ++e)
        if (!offscreen || std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) environment.emplace_back(*e);
    if (offscreen) environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    return environment;
}

// argv_ and envp_ point into the strings of args_ and environment_, so those must be initialized
// first and stay unchanged afterwards. The file actions take effect in the child, so the test
// keeps its own output.
SpawnedProgram::SpawnedProgram(std::vector<std::string> args, std::vector<std::string> environment,
                               Output standardOutput)
    : args_(std::move(args)),
      environment_(std::move(environment)),
      argv_(CStringArray(args_)),
      envp_(CStringArray(environment_)) {
    posix_spawn_file_actions_init(&actions_);
    discardOutput_ = standardOutput == Output::Discarded;
    if (discardOutput_) posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", 0, 0);
}

SpawnedProgram::~SpawnedProgram() { posix_spawn_file_actions_destroy(&actions_); }

// True only for a normal exit with status 0; a failed start, a failed wait, a signal or another
// status gives false.
bool SpawnedProgram::Run(rusage* usage) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv_[0], &actions_, nullptr, argv_.data(), envp_.data()) != 0) return false;
    int status = 0;
    if (wait4(pid, &status, 0, usage) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Times are in seconds from just before the spawn. A byte read from the pipe marks the first
// frame; a child that ends without sending it leaves firstFrame at its default.
SpawnedProgram::Timing SpawnedProgram::RunTimed() {
    // The game's end of the pipe is descriptor 3 in the child; ours stays out of it.
    constexpr int kChildFd = 3;
    Timing timing;
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0) return timing;
    const int readEnd = ends[0];
    int writeEnd = ends[1];
    if (writeEnd == kChildFd) {
        // dup2 onto itself would leave close-on-exec set.
        writeEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, kChildFd + 1);
        close(ends[1]);
    }
    // A copy, so the extra variable stays out of Run. It is added before CStringArray takes
    // pointers, as growing the vector could move the strings.
    std::vector<std::string> environment = environment_;
    environment.push_back("GRELL_FIRST_FRAME_FD=" + std::to_string(kChildFd));
    std::vector<char*> envp = CStringArray(environment);
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    if (discardOutput_) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, kChildFd);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const bool spawned =
        writeEnd >= 0 && posix_spawn(&pid, argv_[0], &actions, nullptr, argv_.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end: with it open, read would never see the end of the pipe
    // and would hang on a child that exits without writing.
    if (writeEnd >= 0) close(writeEnd);
    if (spawned) {
        char byte = 0;
        ssize_t got = 0;
        do {
            got = read(readEnd, &byte, 1);
        } while (got < 0 && errno == EINTR);
        if (got == 1) timing.firstFrame = std::chrono::duration<double>(Clock::now() - start).count();
        int status = 0;
        if (waitpid(pid, &status, 0) == pid) {
            timing.exited = std::chrono::duration<double>(Clock::now() - start).count();
            timing.exitedZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    close(readEnd);
    return timing;
}

// A single quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
// added and the quoting reopened: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

namespace {

GrellRun RunCommand(const std::string& command) {
    GrellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

// Only the executable's path is quoted. The shell splits the other strings, so one of them can
// hold several assignments or arguments; stderr joins the captured output.
GrellRun RunGrell(const std::string& arguments, const std::string& environment, const std::string& wrapper) {
    return RunCommand("env " + environment + " " + wrapper + " " + Quoted(GRELL_EXECUTABLE) + " " + arguments +
                      " 2>&1");
}

GrellRun RunProgram(const std::string& program, const std::string& arguments) {
    return RunCommand(Quoted(program) + " " + arguments + " 2>&1");
}

}  // namespace grell::testing
