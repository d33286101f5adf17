#pragma once
// Runs the real `grell` executable as a player's shell would, with extra environment settings
// and an optional wrapper command in front (e.g. one that mounts the data folder read-only).

#include <string>
#include <vector>

namespace grell::testing {

struct GrellRun {
    int status = -1;     // the exit status; -1 when killed by a signal or not started
    std::string output;  // stdout and stderr together
};

// `environment` is prepended as shell assignments ("NAME=value ..."), `arguments` are passed as
// given (quote paths yourself).
GrellRun RunGrell(const std::string& arguments, const std::string& environment = {}, const std::string& wrapper = {});

// `strings` as the null-terminated array of C strings that exec and posix_spawn take; valid
// while `strings` lives unchanged.
std::vector<char*> CStringArray(std::vector<std::string>& strings);

// Runs another program the same way (a copy of `grell` elsewhere, say).
GrellRun RunProgram(const std::string& program, const std::string& arguments);

// Single-quoted for the shell.
std::string Quoted(const std::string& text);

}  // namespace grell::testing
