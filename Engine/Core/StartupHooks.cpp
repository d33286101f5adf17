/*
 * Keeps one process-wide list of named hooks and runs each entry at most once, in order of
 * registration.
 */
#include "Engine/Core/StartupHooks.h"

#include <utility>

namespace engine {
namespace {
struct Hook {
    std::string name;
    std::function<void()> run;
    bool done = false;
};
// Created on first use, so hooks can be registered during static initialisation of other files.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
}  // namespace

void StartupHooks::Register(std::string name, std::function<void()> hook) {
    Hooks().push_back({std::move(name), std::move(hook)});
}

void StartupHooks::RunAll() {
    for (std::size_t i = 0; i < Hooks().size(); ++i) {
        if (Hooks()[i].done) continue;
        // Marked before the call, so a hook that throws is not run again by a later RunAll.
        Hooks()[i].done = true;
        // Copied because a hook may register another, which can reallocate the list. The loop
        // rereads the size, so the new hook runs in the same pass.
        auto run = Hooks()[i].run;
        run();
    }
}

std::vector<std::string> StartupHooks::Names() {
    std::vector<std::string> names;
    for (const Hook& hook : Hooks()) names.push_back(hook.name);
    return names;
}

void StartupHooks::ClearForTests() { Hooks().clear(); }

}  // namespace engine
