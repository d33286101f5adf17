// The game as a phone runs it, on the real scenes: the system's events go through the event
// translator and the game's window as SDL would deliver them on Android, and the SDK reacts.
//  - going to the background mid-round pauses the round through the SDK's pause control,
//    silences the audio and writes the preferences to disk at once; coming back resumes it;
//  - a full-screen ad of ours taking the focus is not the app leaving, and the app coming
//    back while the ad is up does not resume the game under it;
//  - the back key is Escape: it quits in the menu, toggles the pause menu in the level,
//    and does nothing in the prologue or after a win.
#include <memory>
#include <string>
#include <vector>

#include <SDL_events.h>

#include <gtest/gtest.h>

#include "App/GameWindow.h"
#include "App/Leaving.h"
#include "Assets/InstallMediation.h"
#include "Assets/Scripts/GameManager.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Internal/SdlEventTranslator.h"
#include "Engine/Platform/Window.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/Master/VantorSDK.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace grell::testing {
namespace {

using dorvane::VantorGames::VantorSDK;

// Hands the game what SDL would have delivered, translated as SdlWindow translates it.
class PhoneWindow final : public engine::Window {
public:
    std::vector<SDL_Event> pending;
    engine::PixelSize DrawableSize() const override { return {2340, 1080}; }
    float DisplayDpi() const override { return 420.0f; }
    void SetFullscreen(bool) override {}
    bool IsFullscreen() const override { return true; }
    bool SetVSync(bool) override { return true; }
    bool VSync() const override { return true; }
    void SwapBuffers() override {}
    void PollEvents(std::vector<engine::PlatformEvent>& events) override {
        for (const SDL_Event& e : pending)
            if (auto translated = engine::TranslateSdlEvent(e, 2340, 1080)) events.push_back(*translated);
        pending.clear();
    }
    void SetCursorVisible(bool) override {}
    bool CursorVisible() const override { return true; }
    void SetCursorLocked(bool) override {}
    bool CursorLocked() const override { return false; }
};

SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}
SDL_Event BackKey(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    return e;
}

class PhoneLifecycleTest : public LevelFixture {
protected:
    PhoneLifecycleTest() {
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPause(false);
        store_ = engine::KeyValueStore::Open(data.Path() / "prefs.sqlite");
        engine::PlayerPrefs::Bind(store_.get());
        auto owned = std::make_unique<PhoneWindow>();
        phone_ = owned.get();
        window_ = std::make_unique<GameWindow>(std::move(owned));
        window_->Connect(*engine_,
                         {[this](const engine::InputEvent& e) { input.Queue(e); },
                          [this] { input.ReleaseAll(); },
                          [] { return true; },
                          [] { return false; },
                          [this] {
                              ++leavings_;
                              SaveBeforeLeaving(store_.get());
                          },
                          {}},
                         true);
    }
    ~PhoneLifecycleTest() override {
        engine::PlayerPrefs::Bind(nullptr);
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPause(false);
        engine::Application::ResetQuit();
        engine::Screen::SetSize(1280, 720);
    }

    // Delivers the events at the start of the next frame, as the real window does.
    void Deliver(std::vector<SDL_Event> events, int frames = 1) {
        phone_->pending = std::move(events);
        window_->BeginFrame();
        Tick(frames);
    }
    void Load(const std::string& scene) {
        engine::SceneFile::Install(*engine_, SourceAssets() / "Scenes");
        engine_->LoadSceneNow(scene);
        Tick(2);
    }
    void Click(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->OnClick().Invoke();
    }
    std::string TimerText() { return Find("Timer")->GetComponent<engine::Text>()->text(); }
    // What a fresh start of the app would read from the file: the SDK's default container.
    std::string OnDisk() {
        auto reopened = engine::KeyValueStore::Open(data.Path() / "prefs.sqlite");
        return reopened ? reopened->Get("json-data").value_or("") : "";
    }

    std::unique_ptr<engine::KeyValueStore> store_;
    PhoneWindow* phone_ = nullptr;
    std::unique_ptr<GameWindow> window_;
    int leavings_ = 0;
};

TEST_F(PhoneLifecycleTest, TheBackgroundMidRoundPausesSilencesAndSavesAndTheReturnResumes) {
    Load("Gane");
    Click("StartButton");
    RunFor(31.0);  // the first voice is up (30 s after the start) and its minute is running
    auto* manager = engine_->FindObjectOfType<GameManager>();
    ASSERT_TRUE(manager && manager->isGameActive);
    VantorSDK::Prefs()->SetInt("lifecycle-marker", 7, false);  // changed in memory, not yet written
    ASSERT_EQ(OnDisk().find("lifecycle-marker"), std::string::npos);

    // Home button: what SDL sends on Android, in its order.
    Deliver({AppEvent(SDL_APP_WILLENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
             AppEvent(SDL_APP_DIDENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(leavings_, 1) << "one save for one departure";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::Pause());
    EXPECT_NE(OnDisk().find("lifecycle-marker"), std::string::npos) << "on disk before the system may end the app";
    EXPECT_FALSE(store_->HasPendingChanges());
    const std::string away = TimerText();
    RunFor(20.0);  // a phone left in the pocket
    EXPECT_EQ(TimerText(), away) << "the round's minute does not run in the background";

    Deliver({AppEvent(SDL_APP_WILLENTERFOREGROUND)});
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "not drawn yet";
    Deliver({AppEvent(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED),
             WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::Pause());
    RunFor(2.0);
    EXPECT_NE(TimerText(), away) << "the round goes on";
    EXPECT_EQ(leavings_, 1);
    EXPECT_TRUE(log.Contains("DefaultPauseTemplate: Pause True by ApplicationPause, there are 1 sources."));
    EXPECT_TRUE(log.Contains("DefaultPauseTemplate: Pause True by ApplicationFocus, there are 2 sources."));
    EXPECT_TRUE(log.Contains("DefaultPauseTemplate: Pause False by ApplicationFocus, there are 0 sources."));
}

TEST_F(PhoneLifecycleTest, AnAdsFocusIsNotLeavingAndTheReturnDoesNotResumeUnderTheAd) {
    Load("Gane");
    Click("StartButton");
    RunFor(31.0);
    engine_->NotifyOverlayFocus(false);  // our own full-screen ad opens
    Tick();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(leavings_, 0) << "an ad of ours saves nothing and is not a departure";
    // The player leaves and comes back while the ad is up.
    Deliver({AppEvent(SDL_APP_WILLENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    Deliver({AppEvent(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(leavings_, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the ad is still up: the game stays paused under it";
    EXPECT_FALSE(log.Contains("DefaultPauseTemplate: Pause True by ApplicationFocus, there are 2 sources."))
        << "the window's focus loss on top of the ad's is one focus loss, not an extra pause";
    engine_->NotifyOverlayFocus(true);  // the ad closes
    Tick();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

TEST_F(PhoneLifecycleTest, TheBackKeyQuitsTheMenu) {
    InstallMediation(true, 1, std::nullopt);  // the menu's ad controller needs the mediation SDK
    Load("Menu");
    Deliver({BackKey(true)});
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(PhoneLifecycleTest, TheBackKeyDoesNothingInThePrologue) {
    Load("Prologue");
    Deliver({BackKey(true)});
    Deliver({BackKey(false)}, 30);
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_EQ(engine_->ActiveSceneName(), "Prologue");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(PhoneLifecycleTest, TheBackKeyTogglesThePauseMenuInTheLevelAndDoesNothingAfterAWin) {
    Load("Gane");
    Click("StartButton");
    RunFor(31.0);
    Deliver({BackKey(true)});
    EXPECT_TRUE(Find("PauseMenu")->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Deliver({BackKey(false)});
    Deliver({BackKey(true)});
    EXPECT_FALSE(Find("PauseMenu")->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    Deliver({BackKey(false)});

    auto* manager = engine_->FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
    for (int answer = 0; answer < 5; ++answer) {
        RunFor(10.5);  // the next voice comes 5 to 10 s after an answer
        ASSERT_NE(manager->CurrentVoiceObject(), nullptr) << answer;
        manager->PlayerAnswered(manager->CurrentVoiceObject());
    }
    ASSERT_TRUE(Find("WinPanel")->ActiveSelf());
    const float scale = engine::Time::TimeScale();
    Deliver({BackKey(true)});
    EXPECT_FALSE(Find("PauseMenu")->ActiveSelf()) << "after a win Escape does nothing";
    EXPECT_EQ(engine::Time::TimeScale(), scale);
    EXPECT_FALSE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace grell::testing
