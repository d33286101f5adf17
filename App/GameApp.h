#pragma once

#include <cstdint>
// Puts the engine, its subsystems, the start-up hooks and the first scene together, then
// runs the main loop. The real clock is paced to the target frame rate; --headless runs a
// simulated clock as fast as it can.

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "App/Options.h"

namespace engine {
class AudioBackend;
class Engine;
class UIBackend;
class EngineSubsystem;
class InputState;
class KeyValueStore;
class RenderBackend;
}  // namespace engine

class GameWindow;
class SoakReport;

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

    // A further subsystem (the UI layer, the SDK's services), not owned. Called before Start it
    // joins the engine right after the built-in ones (window, input, prefs, physics, audio,
    // render), in the order given, so its GUI pass comes after the scene is drawn; called
    // later it joins at once.
    void AddSubsystem(engine::EngineSubsystem* subsystem);
    // Plays the game through `backend` instead of the device (or the null twin when headless),
    // e.g. a loopback device whose mix a test reads. Call before Start.
    void UseAudioBackend(std::unique_ptr<engine::AudioBackend> backend);
    // Called once, on the main thread, right after Run presents the first frame.
    void OnFirstFramePresented(std::function<void()> callback);
    // Valid after Start: the window (a null one when headless) and the renderer.
    GameWindow& window();
    engine::RenderBackend& renderBackend();
    // False when the game runs on the null backends (--headless, or no window could be had).
    bool HasDisplay() const;

    // Where the game's data is: --assets, next to the program (or its install prefix), or the
    // source tree the program was built from.
    static std::filesystem::path FindAssets(const AppOptions& options, const std::filesystem::path& executable);

private:
    void ConfigureApplication();
    std::unique_ptr<engine::UIBackend> OpenUIBackend();
    void OpenBackends();
    void ApplyScreenFacts();
    void PaceFrame();
    // HRTF: the command line's --headphones, else the saved "Headphones (3D audio)" setting.
    bool HeadphonesWanted() const;
    void FollowHeadphonesSetting();

    AppOptions options_;
    std::filesystem::path executable_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::InputState> input_;
    std::unique_ptr<engine::KeyValueStore> prefs_;
    struct Backends;
    std::unique_ptr<Backends> backends_;
    std::vector<engine::EngineSubsystem*> extraSubsystems_;
    double nextFrameDeadline_ = 0.0;
    bool simulatedClock_ = false;
    bool appliedHeadphones_ = true;
    std::uint64_t settingsRevision_ = 0;
    std::function<void()> firstFramePresented_;
    std::unique_ptr<SoakReport> soakReport_;  // GRELL_SOAK_REPORT=1 with --autoplay
};
