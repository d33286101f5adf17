#include "tests/Support/GrellProcess.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace grell::testing {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

GrellRun RunGrell(const std::string& arguments, const std::string& environment, const std::string& wrapper) {
    const std::string command =
        "env " + environment + " " + wrapper + " " + Quoted(GRELL_EXECUTABLE) + " " + arguments + " 2>&1";
    GrellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace grell::testing
