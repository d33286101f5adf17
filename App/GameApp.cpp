#include "App/GameApp.h"

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>

#include "App/GameWindow.h"
#include "App/Leaving.h"
#include "App/Registration.h"
#include "App/SoakReport.h"
#include "Assets/InstallMediation.h"
#include "Assets/Scripts/AutoPlayer.h"
#include "Assets/Scripts/GameSettings.h"
#include "Engine/Acoustics/PhysicsOcclusionTracer.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Audio/OpenALAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/StartupHooks.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "Engine/Platform/DeviceFacts.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/SdlWindow.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Engine/Render/GlRenderBackend.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/RenderSubsystem.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/ImGuiBackend.h"
#include "Engine/UI/NullUIBackend.h"
#include "Engine/UI/UISubsystem.h"
#include "Runtime/Master/VantorSDK.h"

namespace fs = std::filesystem;

// The backends and the subsystems over them; they outlive the engine (see ~GameApp).
struct GameApp::Backends {
    bool display = false;  // a real window and GL renderer
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<engine::RenderBackend> renderer;
    std::unique_ptr<engine::AudioBackend> audio;
    std::unique_ptr<engine::PhysicsSubsystem> physics;
    std::unique_ptr<engine::AudioSubsystem> audioSubsystem;
    engine::PhysicsOcclusionTracer occlusionTracer;  // walls and doors between voices and the ear
    std::unique_ptr<engine::RenderSubsystem> render;
    std::unique_ptr<engine::UISubsystem> ui;  // before the renderer and window in destruction order
};

GameApp::GameApp(AppOptions options, fs::path executable)
    : options_(std::move(options)), executable_(std::move(executable)), backends_(std::make_unique<Backends>()) {}

GameApp::~GameApp() {
    soakReport_.reset();
    // Objects go first (their OnDestroy may still log or save), then the services they used;
    // the UI goes before the GL context it draws into.
    engine_.reset();
    if (backends_) backends_->ui.reset();
    if (prefs_) prefs_->Commit();
    engine::PlayerPrefs::Bind(nullptr);
    engine::Texture::DecodeAhead(false);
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
    engine::ApplicationConfig config =
        engine::DecideDevice(engine::ReadDeviceFacts(), engine::Application::DetectDefaults());
    config.isEditor = options_.editor;
    if (options_.editor) config.platform = engine::RuntimePlatform::LinuxEditor;
    if (options_.mobile) config.isMobile = true;
    if (options_.language) {
        engine::SystemLanguage language = engine::SystemLanguageFromLocale(*options_.language);
        if (language == engine::SystemLanguage::Unknown && *options_.language != "Unknown")
            throw std::invalid_argument("--language: unknown language '" + *options_.language + "'");
        config.systemLanguage = language;
    }
    if (options_.dataDir) config.dataDir = *options_.dataDir;
    if (options_.configDir) config.configDir = *options_.configDir;
    engine::Application::Configure(config);
    engine::Application::ResetQuit();
}

void GameApp::AddSubsystem(engine::EngineSubsystem* subsystem) {
    if (engine_)
        engine_->AddSubsystem(subsystem);
    else
        extraSubsystems_.push_back(subsystem);
}

void GameApp::UseAudioBackend(std::unique_ptr<engine::AudioBackend> backend) { backends_->audio = std::move(backend); }

void GameApp::OnFirstFramePresented(std::function<void()> callback) { firstFramePresented_ = std::move(callback); }

GameWindow& GameApp::window() { return *backends_->window; }
engine::RenderBackend& GameApp::renderBackend() { return *backends_->renderer; }
bool GameApp::HasDisplay() const { return backends_->display; }

void GameApp::ApplyScreenFacts() {
    // The interface's scale and its insets: what the command line says, else what the display
    // and the device report (an unknown density keeps the interface at its reference scale).
    engine::Screen::SetDpi(options_.dpi.value_or(backends_->window->window().DisplayDpi()));
    engine::ScreenInsets insets = engine::ReadDeviceFacts().safeInsets;
    if (options_.safeArea)
        insets = {options_.safeArea->left, options_.safeArea->top, options_.safeArea->right, options_.safeArea->bottom};
    engine::Screen::SetSafeInsets(insets);
}

bool GameApp::HeadphonesWanted() const { return options_.headphones.value_or(SettingsStore::Current().headphones); }

void GameApp::FollowHeadphonesSetting() {
    // The command line holds for the whole run; otherwise a change on the settings screen is
    // heard at once.
    if (options_.headphones || SettingsStore::Revision() == settingsRevision_) return;
    settingsRevision_ = SettingsStore::Revision();
    const bool wanted = SettingsStore::Current().headphones;
    if (wanted == appliedHeadphones_) return;
    appliedHeadphones_ = wanted;
    if (auto* openal = dynamic_cast<engine::OpenALAudioBackend*>(backends_->audio.get())) {
        if (!openal->SetHrtf(wanted)) engine::Log::Warning("Audio: the device could not switch HRTF now.");
    }
}

void GameApp::OpenBackends() {
    Backends& b = *backends_;
    // The saved settings are read first (the device wants the headphones setting), their
    // warnings held back to keep their place after the window's lines.
    engine::LogHold settingsLog;
    bool headphones = false;
    {
        engine::LogHold::Scope held(settingsLog);
        headphones = HeadphonesWanted();
    }
    // OpenAL's device opens on a worker while the window and its GL context are made: both
    // take tens of milliseconds, mostly loading their drivers. Its lines are held and written
    // after the window's, as when the two came one after the other. If no window opens, the
    // game runs on the null audio as before, and the device and its lines are dropped.
    engine::LogHold audioLog;
    std::future<std::unique_ptr<engine::OpenALAudioBackend>> openingAudio;
    if (!options_.headless && !b.audio && !options_.autoplayByEar)
        openingAudio = std::async(std::launch::async, [&audioLog, headphones] {
            engine::LogHold::Scope held(audioLog);
            return engine::OpenALAudioBackend::Open({}, headphones);
        });
    if (!options_.headless) {
        std::string error;
        engine::WindowSettings settings;
        if (options_.window) {
            settings.width = options_.window->width;
            settings.height = options_.window->height;
        }
        settings.fullscreen = options_.fullscreen;
        settings.gles = options_.gles;
        b.window = GameWindow::OpenSdl(settings, error);
        if (b.window) {
            b.renderer = engine::GlRenderBackend::Create(error);
            if (!b.renderer)
                b.window.reset();
            else if (auto* sdl = dynamic_cast<engine::SdlWindow*>(&b.window->window()))
                engine::Log::Info("Graphics: " + sdl->GraphicsDescription() + ".");
        }
        if (!b.window) engine::Log::Warning("Window: " + error + "; running headless.");
    }
    b.display = static_cast<bool>(b.window);
    if (!b.display) {
        b.window = options_.window ? GameWindow::OpenNull(options_.window->width, options_.window->height)
                                   : GameWindow::OpenNull();
        b.renderer = std::make_unique<engine::NullRenderBackend>();
    }
    settingsLog.WriteHeld();
    if (openingAudio.valid()) {
        std::unique_ptr<engine::OpenALAudioBackend> opened = openingAudio.get();
        if (b.display) {
            audioLog.WriteHeld();
            b.audio = std::move(opened);
        }
    }
    // The listening player hears the engine's own mix: a loopback device rendered in step with
    // the frame clock (simulated under --headless), with no sound card.
    if (options_.autoplayByEar && !b.audio) {
        auto loopback = engine::LoopbackAudioBackend::Open(
            48000, {}, headphones ? engine::LoopbackPanning::Hrtf : engine::LoopbackPanning::Plain);
        if (loopback) {
            loopback->SetRenderInStep(true);
            b.audio = std::move(loopback);
        } else {
            engine::Log::Error("Audio: --autoplay=ear needs OpenAL's loopback rendering; the player hears nothing.");
        }
    }
    // The OpenAL backend falls back to a silent device by itself; null only if OpenAL is unusable.
    if (!b.audio && b.display && options_.autoplayByEar) b.audio = engine::OpenALAudioBackend::Open({}, headphones);
    appliedHeadphones_ = headphones;
    if (!b.audio) b.audio = std::make_unique<engine::NullAudioBackend>();
}

std::unique_ptr<engine::UIBackend> GameApp::OpenUIBackend() {
    Backends& b = *backends_;
    if (b.display) {
        if (auto* sdl = dynamic_cast<engine::SdlWindow*>(&b.window->window())) {
            engine::ImGuiBackendSettings settings;
            settings.window = sdl->NativeWindowHandle();
            settings.glContext = sdl->NativeGlContext();
            settings.gles = sdl->IsGles();
            auto* gl = dynamic_cast<engine::GlRenderBackend*>(b.renderer.get());
            if (gl) {
                settings.textureHandle = [gl](const engine::Texture& texture) {
                    return gl->NativeTextureHandle(texture);
                };
                settings.finishBeneath = [gl](const glm::vec4* fill) { return gl->FinishImage(fill); };
            }
            std::string error;
            if (auto backend = engine::ImGuiBackend::Create(settings, error)) {
                // The UI finishes each frame's image, with its full-screen dim laid in first.
                if (gl) gl->SetOverlayFinishesImage(true);
                return backend;
            }
            engine::Log::Warning("UI: " + error + "; the interface is not drawn.");
        }
    }
    return std::make_unique<engine::NullUIBackend>();
}

void GameApp::Start() {
    ConfigureApplication();
    if (options_.logFile) engine::Log::OpenFile(*options_.logFile);

    fs::path assets = FindAssets(options_, executable_);
    std::error_code ec;
    if (!fs::is_directory(assets / "Resources", ec))
        throw std::runtime_error("the game's data was not found at " + assets.string() + " (use --assets DIR)");
    engine::Resources::SetAssetsRoot(assets);
    const std::uint64_t seed =
        options_.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::InitState(seed);

    OpenBackends();
    // A game that draws decodes its textures' files on a worker as they load, ahead of the
    // first frame; headless never decodes them.
    engine::Texture::DecodeAhead(backends_->display);
    ApplyScreenFacts();
    simulatedClock_ = !backends_->display || options_.steppedClock;
    const bool simulated = simulatedClock_;
    engine::EngineOptions engineOptions;
    if (simulated)
        engineOptions.clock = std::make_unique<engine::SimulatedClock>();
    else
        engineOptions.clock = std::make_unique<engine::RealClock>();
    engine_ = std::make_unique<engine::Engine>(std::move(engineOptions));
    input_ = std::make_unique<engine::InputState>();
    input_->SetTouchSupported(engine::Application::IsMobilePlatform());
    engine::InputState* input = input_.get();
    Backends& b = *backends_;
    // The window goes first: the events it queues are read by the input state's BeginFrame.
    b.window->Connect(*engine_,
                      GameWindow::InputHooks{
                          [input](const engine::InputEvent& e) { input->Queue(e); }, [input] { input->ReleaseAll(); },
                          [input] { return input->AppliedCursorVisible(); },
                          [input] { return input->AppliedCursorLock() == engine::CursorLockMode::Locked; },
                          [this] { SaveBeforeLeaving(prefs_.get()); },
                          [] {
                              const std::size_t dropped = engine::Resources::ReleaseUnused();
                              engine::Log::Info("Low memory: released " + std::to_string(dropped) + " cached assets.");
                          }},
                      engine::Application::IsMobilePlatform());
    engine_->AddSubsystem(b.window.get());
    engine_->AddSubsystem(input_.get());
    engine::Application::SetUrlOpener([](const std::string& url) { return engine::OpenURL(url); });

    fs::path prefsFile = engine::Application::PersistentDataPath() / "prefs.sqlite";
    prefs_ = engine::KeyValueStore::Open(prefsFile);
    engine::PlayerPrefs::Bind(prefs_.get());
    engine_->AddSubsystem(prefs_.get());

    // Physics steps in the fixed phase, audio follows the final poses of the frame, and the
    // scene is drawn last, before any GUI pass of the subsystems added after it.
    b.physics = std::make_unique<engine::PhysicsSubsystem>();
    engine_->AddSubsystem(b.physics.get());
    b.audioSubsystem = std::make_unique<engine::AudioSubsystem>(*b.audio);
    b.audioSubsystem->Occlusion().SetTracer(&b.occlusionTracer);
    engine_->AddSubsystem(b.audioSubsystem.get());
    GameWindow* window = b.window.get();
    b.render = std::make_unique<engine::RenderSubsystem>(*b.renderer, [window] { return window->DrawableSize(); });
    engine_->AddSubsystem(b.render.get());
    b.ui = std::make_unique<engine::UISubsystem>(OpenUIBackend());
    engine_->AddSubsystem(b.ui.get());
    for (engine::EngineSubsystem* extra : extraSubsystems_) engine_->AddSubsystem(extra);
    extraSubsystems_.clear();

    RegisterAppTypes();
    RegisterStartupHooks();
    engine::SceneFile::Install(*engine_);
    engine::StartupHooks::RunAll();
    // Kept across scene loads: the mediation SDK's pump and, under --autoplay, the built-in player.
    InstallMediation(options_.autoplay, seed, options_.adFillRate);
    if (options_.autoplay) AutoPlayer::InstallAutoPlayer(options_.rounds.value_or(1), options_.autoplayByEar);

    if (options_.autoplay && SoakReport::Requested()) soakReport_ = std::make_unique<SoakReport>(*engine_);

    std::string scene = options_.scene.value_or(DefaultSceneName());
    engine_->LoadSceneNow(scene);
}

void GameApp::PaceFrame() {
    int target = engine::Application::TargetFrameRate();
    // A simulated clock (no display, or --stepped-clock) has nothing to pace against.
    if (simulatedClock_ || target <= 0) return;
    double now = engine_->clock().Now();
    double period = 1.0 / target;
    if (nextFrameDeadline_ <= 0.0 || now - nextFrameDeadline_ > period) nextFrameDeadline_ = now;
    nextFrameDeadline_ += period;
    double wait = nextFrameDeadline_ - now;
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

int GameApp::Run() {
    long long frame = 0;
    bool screenshotFailed = false;
    while (true) {
        engine_->Tick();
        ++frame;
        FollowHeadphonesSetting();
        if (soakReport_) soakReport_->AfterFrame();
        const bool last = engine::Application::QuitRequested() || (options_.frames && frame >= *options_.frames);
        // Read back before the swap: afterwards the back buffer is undefined.
        if (last && options_.screenshot) {
            if (backends_->renderer->SaveScreenshot(*options_.screenshot))
                engine::Log::Info("Screenshot written to " + *options_.screenshot + ".");
            else
                screenshotFailed = true;
        }
        backends_->window->Present();
        if (firstFramePresented_) std::exchange(firstFramePresented_, nullptr)();
        if (last) break;
        PaceFrame();
    }
    int status = engine::Application::ExitCode();
    // Exit 0 under --autoplay means "won": a run cut short by --frames or a closed window has not.
    if (options_.autoplay) {
        const AutoPlayer* player = engine_->FindObjectOfType<AutoPlayer>(true);
        if (!player || !player->Finished()) {
            engine::Log::Error("Autoplay: stopped before the round(s) ended.");
            if (status == 0) status = 1;
        }
    }
    // A script that asked for the image must not take a missing file for success.
    if (screenshotFailed && status == 0) status = 1;
    return status;
}
