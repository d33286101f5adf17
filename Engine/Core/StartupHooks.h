#pragma once
// Functions that run once at start-up, after the engine exists and before the first scene's
// objects are created (the SDK's bootstrap is one). Run in the order registered.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class StartupHooks {
public:
    static void Register(std::string name, std::function<void()> hook);
    // Runs every hook not run yet; a hook that throws stops start-up (the error propagates).
    static void RunAll();
    static std::vector<std::string> Names();
    static void ClearForTests();
};

}  // namespace engine
