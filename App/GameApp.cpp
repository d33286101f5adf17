#include "App/GameApp.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "App/Registration.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/StartupHooks.h"
#include "Engine/Input/Input.h"
#include "Engine/Prefs/KeyValueStore.h"

namespace fs = std::filesystem;

// What the optional backends need to live as long as the app (filled in as they land).
struct GameApp::Backends {};

GameApp::GameApp(AppOptions options, fs::path executable)
    : options_(std::move(options)), executable_(std::move(executable)), backends_(std::make_unique<Backends>()) {}

GameApp::~GameApp() {
    // Objects go first (their OnDestroy may still log or save), then the services they used.
    engine_.reset();
    if (prefs_) prefs_->Commit();
    engine::PlayerPrefs::Bind(nullptr);
    engine::Log::CloseFile();
}

fs::path GameApp::FindAssets(const AppOptions& options, const fs::path& executable) {
    std::error_code ec;
    if (options.assets) return fs::absolute(*options.assets, ec);
    fs::path dir = executable.parent_path();
    for (const fs::path& candidate : {dir / "Assets", dir / ".." / "share" / "grell" / "Assets"})
        if (fs::is_directory(candidate / "Resources", ec)) return fs::weakly_canonical(candidate, ec);
#ifdef GRELL_SOURCE_ASSETS
    if (fs::is_directory(fs::path(GRELL_SOURCE_ASSETS) / "Resources", ec)) return GRELL_SOURCE_ASSETS;
#endif
    return dir / "Assets";
}

void GameApp::ConfigureApplication() {
    engine::ApplicationConfig config = engine::Application::DetectDefaults();
    config.isEditor = options_.editor;
    if (options_.editor)
        config.platform = engine::RuntimePlatform::LinuxEditor;
    if (options_.mobile) config.isMobile = true;
    if (options_.language) {
        engine::SystemLanguage language = engine::SystemLanguageFromLocale(*options_.language);
        if (language == engine::SystemLanguage::Unknown && *options_.language != "Unknown")
            throw std::invalid_argument("--language: unknown language '" + *options_.language + "'");
        config.systemLanguage = language;
    }
    if (options_.dataDir) config.dataDir = *options_.dataDir;
    engine::Application::Configure(config);
    engine::Application::ResetQuit();
}

void GameApp::Start() {
    ConfigureApplication();
    if (options_.logFile) engine::Log::OpenFile(*options_.logFile);

    fs::path assets = FindAssets(options_, executable_);
    std::error_code ec;
    if (!fs::is_directory(assets / "Resources", ec))
        throw std::runtime_error("the game's data was not found at " + assets.string() + " (use --assets DIR)");
    engine::Resources::SetAssetsRoot(assets);
    engine::Random::InitState(options_.seed.value_or(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count())));

    bool simulated = options_.headless;
    engine::EngineOptions engineOptions;
    if (simulated)
        engineOptions.clock = std::make_unique<engine::SimulatedClock>();
    else
        engineOptions.clock = std::make_unique<engine::RealClock>();
    engine_ = std::make_unique<engine::Engine>(std::move(engineOptions));
    input_ = std::make_unique<engine::InputState>();
    engine_->AddSubsystem(input_.get());

    fs::path prefsFile = engine::Application::PersistentDataPath() / "prefs.sqlite";
    prefs_ = engine::KeyValueStore::Open(prefsFile);
    engine::PlayerPrefs::Bind(prefs_.get());
    engine_->AddSubsystem(prefs_.get());

    if (!options_.headless) engine::Log::Warning("Window: unavailable in this build; running headless.");
    if (options_.screenshot) engine::Log::Warning("--screenshot: unavailable in this build (no renderer yet).");
    if (options_.autoplay) engine::Log::Warning("--autoplay: unavailable in this build (no game yet).");

    RegisterAppTypes();
    RegisterStartupHooks();
    engine::SceneFile::Install(*engine_);
    engine::StartupHooks::RunAll();

    std::string scene = options_.scene.value_or(DefaultSceneName());
    engine_->LoadSceneNow(scene);
}

void GameApp::PaceFrame() {
    int target = engine::Application::TargetFrameRate();
    if (options_.headless || target <= 0) return;
    double now = engine_->clock().Now();
    double period = 1.0 / target;
    if (nextFrameDeadline_ <= 0.0 || now - nextFrameDeadline_ > period) nextFrameDeadline_ = now;
    nextFrameDeadline_ += period;
    double wait = nextFrameDeadline_ - now;
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

int GameApp::Run() {
    long long frame = 0;
    while (!engine::Application::QuitRequested()) {
        engine_->Tick();
        ++frame;
        if (options_.frames && frame >= *options_.frames) break;
        PaceFrame();
    }
    return engine::Application::ExitCode();
}
