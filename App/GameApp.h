#pragma once
// Puts the engine, its subsystems, the start-up hooks and the first scene together, then
// runs the main loop. The real clock is paced to the target frame rate; --headless runs a
// simulated clock as fast as it can.

#include <filesystem>
#include <memory>

#include "App/Options.h"

namespace engine {
class Engine;
class InputState;
class KeyValueStore;
}  // namespace engine

class GameApp {
public:
    GameApp(AppOptions options, std::filesystem::path executable);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Sets everything up and loads the first scene; throws with a one-line reason on failure.
    void Start();
    // Runs frames until the game quits or --frames runs out; returns the exit status.
    int Run();

    engine::Engine& engine() { return *engine_; }

    // Where the game's data is: --assets, next to the program (or its install prefix), or the
    // source tree the program was built from.
    static std::filesystem::path FindAssets(const AppOptions& options, const std::filesystem::path& executable);

private:
    void ConfigureApplication();
    void PaceFrame();

    AppOptions options_;
    std::filesystem::path executable_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::InputState> input_;
    std::unique_ptr<engine::KeyValueStore> prefs_;
    struct Backends;
    std::unique_ptr<Backends> backends_;
    double nextFrameDeadline_ = 0.0;
};
