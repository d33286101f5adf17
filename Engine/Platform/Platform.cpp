/*
 * Asks SDL for the platform's name and opens addresses, and starts child processes through
 * posix_spawnp. SpawnDetached and RunProcess share Spawn and differ in who waits for the child: a
 * background thread or the caller. Without POSIX spawn support both just report failure, so
 * OpenURL then depends on SDL alone.
 */
#include "Engine/Platform/Platform.h"

#include <SDL.h>

#include <thread>

#include "Engine/Core/Log.h"

#if !defined(_WIN32) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#define GRELL_HAS_POSIX_SPAWN 1
#endif

namespace engine {

std::string PlatformName() { return SDL_GetPlatform(); }

bool IsMobilePlatform() {
    const std::string name = PlatformName();
    return name == "Android" || name == "iOS";
}

#if GRELL_HAS_POSIX_SPAWN
namespace {

// Returns the child's pid, or -1.
pid_t Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow the strings in `argv`, which outlive the call; posix_spawnp wants
    // non-const pointers and a null at the end.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

}  // namespace

bool SpawnDetached(const std::vector<std::string>& argv) {
    const pid_t pid = Spawn(argv);
    if (pid < 0) return false;
    // A thread owns the wait so the child never lingers as a zombie and no SIGCHLD handler
    // (process-wide state) is needed.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

int RunProcess(const std::vector<std::string>& argv) {
    const pid_t pid = Spawn(argv);
    if (pid < 0) return -1;
    int status = 0;
    // An exit with code 3 gives 3, while a child killed by a signal gives -1.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
#else
bool SpawnDetached(const std::vector<std::string>&) { return false; }
int RunProcess(const std::vector<std::string>&) { return -1; }
#endif

bool OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    // Copied at once, because later SDL calls may overwrite the error text.
    const std::string sdlError = SDL_GetError();
    if (SpawnDetached({"xdg-open", url})) return true;
    Log::Warning("Could not open " + url + ": " + sdlError);
    return false;
}

}  // namespace engine
