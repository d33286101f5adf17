// `grell`, the command line in front of the game: it answers --version, --help and wrong
// arguments itself and otherwise replaces itself (exec, same process id and arguments) with
// grell-game, the game. It links nothing but the C++ runtime, so those answers do not wait
// for the sixty-odd shared libraries the game loads before its main (SDL with its display and
// sound stacks, OpenAL, Bullet, SQLite).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "App/Options.h"

#ifndef GRELL_VERSION
#define GRELL_VERSION "0.0.0"
#endif

namespace fs = std::filesystem;

namespace {

// Next to this program (the build tree, a plain copy) or where the install puts it. The program
// is found through /proc, else through a path in argv[0] (a system without /proc mounted).
fs::path FindGame(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error && argv0 != nullptr && std::strchr(argv0, '/') != nullptr) self = fs::absolute(argv0, error);
    if (self.empty()) return {};
    for (const fs::path& candidate :
         {self.parent_path() / "grell-game", self.parent_path() / ".." / "libexec" / "grell" / "grell-game"})
        if (fs::is_regular_file(candidate, error)) return candidate;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseOptions(arguments);
    if (const std::optional<int> status = AnswerWithoutTheGame(parsed, GRELL_VERSION)) return *status;
    const fs::path game = FindGame(argv[0]);
    if (game.empty()) {
        std::fprintf(stderr, "grell: the game (grell-game) is not installed next to this program.\n");
        return 1;
    }
    // argv[0] stays this program's, so the game finds its data beside it as before.
    execv(game.c_str(), argv);
    std::fprintf(stderr, "grell: cannot start %s: %s\n", game.c_str(), std::strerror(errno));
    return 1;
}
