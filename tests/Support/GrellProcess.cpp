#include "tests/Support/GrellProcess.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace grell::testing {

std::vector<char*> CStringArray(std::vector<std::string>& strings) {
    std::vector<char*> array;
    array.reserve(strings.size() + 1);
    for (std::string& s : strings) array.push_back(s.data());
    array.push_back(nullptr);
    return array;
}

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

GrellRun RunGrell(const std::string& arguments, const std::string& environment, const std::string& wrapper) {
    return RunCommand("env " + environment + " " + wrapper + " " + Quoted(GRELL_EXECUTABLE) + " " + arguments +
                      " 2>&1");
}

GrellRun RunProgram(const std::string& program, const std::string& arguments) {
    return RunCommand(Quoted(program) + " " + arguments + " 2>&1");
}

}  // namespace grell::testing
