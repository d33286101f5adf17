// A mediated full-screen ad on a display takes the window's focus, and the SDK's pause control
// answers the focus loss. These tests run the real SDK with the on-screen presenter: the game
// is frozen and silent while the ad shows, and closing it gives back what the game had asked
// for, including what it asked for meanwhile, without touching the player's sound switch.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Assets/AdController.h"
#include "Assets/AdSettings.h"
#include "Assets/Scripts/GameRegistration.h"
#include "Assets/Scripts/PauseGame.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/NullUIBackend.h"
#include "Engine/UI/UISubsystem.h"
#include "Packages/Mediation/UiAdPresenter.h"
#include "Runtime/Master/VantorSDK.h"
#include "tests/Assets/Ads/AdsFixture.h"
#include "tests/Runtime/Support/SdkTestStart.h"

namespace grell::testing {
namespace {

using dorvane::VantorGames::VantorSDK;

class FullscreenAdPauseTest : public AdsFixture {
protected:
    FullscreenAdPauseTest() {
        // The listener's volume and pause are process-wide; start each test from the defaults.
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPause(false);
        engine::Screen::SetSize(1280, 720);
        ui_ = std::make_unique<engine::UISubsystem>(std::make_unique<engine::NullUIBackend>());
        engine_->AddSubsystem(ui_.get());
        RegisterMenuAndPlayerTypes();
        StartSdkForTests();
        auto presenter = std::make_unique<lumen::UiAdPresenter>([this](bool focus) { engine_->NotifyFocus(focus); });
        presenter_ = presenter.get();
        InstallLumen("AlwaysFills", std::move(presenter));
        engine::SceneFile::BuildFromText(
            *engine_, R"({"objects": [{"name": "EventSystem", "components": [{"type": "EventSystem"}]}]})");
        eventSystem_ = engine_->FindObjectOfType<engine::EventSystem>();
    }
    ~FullscreenAdPauseTest() override {
        if (engine_) engine_->RemoveSubsystem(ui_.get());
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPause(false);
    }

    // A controller with an interstitial loaded for its current unit.
    AdController* ReadyController() {
        AdController* controller = MakeController();
        RunFor(1.5);
        return controller;
    }

    void ExpectPaused() {
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
        EXPECT_TRUE(engine::AudioListener::Pause());
        ASSERT_TRUE(eventSystem_);
        EXPECT_FALSE(eventSystem_->Enabled());
    }

    std::unique_ptr<engine::UISubsystem> ui_;
    lumen::UiAdPresenter* presenter_ = nullptr;
    engine::Ref<engine::EventSystem> eventSystem_;
};

TEST_F(FullscreenAdPauseTest, AnInterstitialPausesTheGameAndItsCloseRestoresWhatTheGameAskedFor) {
    AdController* controller = ReadyController();
    VantorSDK::Audio()->SetVolume(0.6f);
    ASSERT_FLOAT_EQ(engine::AudioListener::Volume(), 0.6f);
    ASSERT_EQ(engine::Time::TimeScale(), 1.0f);

    controller->ShowInterstitial();
    Tick();
    ASSERT_TRUE(presenter_->Fullscreen().has_value());
    ExpectPaused();

    // The game changes its mind while the ad is up: only the pause control's buffer hears it.
    VantorSDK::Time()->SetScale(0.5f);
    RunFor(3.0);  // the on-screen ad stays until it is closed
    ASSERT_TRUE(presenter_->Fullscreen().has_value());
    ExpectPaused();
    EXPECT_EQ(LogCount("Interstitial dismissed"), 0u);

    presenter_->CloseFullscreen();
    Tick();
    EXPECT_TRUE(engine_->HasFocus());
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.6f);
    EXPECT_FALSE(engine::AudioListener::Pause());
    EXPECT_TRUE(eventSystem_->Enabled());
    EXPECT_EQ(LogCount("Interstitial dismissed"), 1u);
    EXPECT_TRUE(log.Contains("DefaultPauseTemplate: Pause True by ApplicationFocus, there are 1 sources."));
    EXPECT_TRUE(log.Contains("DefaultPauseTemplate: Pause False by ApplicationFocus, there are 0 sources."));
}

struct PausedAdCase {
    const char* name;
    void (AdController::*show)();
};

class FullscreenAdOverThePauseMenu : public FullscreenAdPauseTest,
                                     public ::testing::WithParamInterface<PausedAdCase> {};

// The player paused; then a mediated ad shows and closes over the pause menu (the Tab key's
// ad, or the scheduler's): the game must still be paused behind the menu afterwards.
TEST_P(FullscreenAdOverThePauseMenu, LeavesTheMenuOpenAndTheTimeStopped) {
    engine::SceneFile::BuildFromText(*engine_, R"({"objects": [
        {"name": "PauseMenu", "active": false},
        {"name": "Pause", "components": [{"type": "PauseGame", "pauseMenu": "/PauseMenu"}]}]})");
    AdController* controller = ReadyController();
    // The Tab key's ad is the settings' fixed unit, which the controller never loads itself:
    // have the SDK hold one, as it may.
    auto settings = engine::Resources::Load<AdSettings>("Ads/AdSettings");
    ASSERT_TRUE(settings);
    sdk().LoadInterstitial(settings->InterstitialAdUnitId);
    RunFor(1.5);
    auto* pause = engine_->FindObjectOfType<PauseGame>();
    ASSERT_TRUE(pause && pause->pauseMenu);
    engine::GameObject* menu = pause->pauseMenu.Get();
    scripted.Tap(engine::KeyCode::Escape);
    Tick();
    ASSERT_TRUE(menu->ActiveSelf());
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);

    (controller->*GetParam().show)();
    Tick();
    ASSERT_TRUE(presenter_->Fullscreen().has_value()) << "a mediated ad shows";
    ExpectPaused();
    presenter_->CloseFullscreen();
    RunFor(1.0);
    EXPECT_TRUE(menu->ActiveSelf()) << "the pause menu is still open";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "and the game still paused";
    EXPECT_FALSE(engine::AudioListener::Pause());

    scripted.Tap(engine::KeyCode::Escape);
    Tick();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "resuming still works";
}

INSTANTIATE_TEST_SUITE_P(Ads, FullscreenAdOverThePauseMenu,
                         ::testing::Values(PausedAdCase{"TabKeysAd", &AdController::showinters},
                                           PausedAdCase{"SchedulersAd", &AdController::ShowInterstitial}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct SoundSwitchCase {
    const char* name;
    bool soundOn;
    float decibels;
};

class FullscreenAdSoundSwitch : public FullscreenAdPauseTest, public ::testing::WithParamInterface<SoundSwitchCase> {};

// The pause silences through the listener; the player's switch lives in the mixer and the
// saved "sound" preference, and neither may move through the ad or after it.
TEST_P(FullscreenAdSoundSwitch, KeepsThePlayersSwitchThroughTheAdAndAfterIt) {
    const SoundSwitchCase& c = GetParam();
    VantorSDK::Prefs()->SetBool("sound", c.soundOn, true);
    engine::SceneFile::BuildFromText(*engine_, R"({"objects": [{"name": "SoundButton", "components": [
        {"type": "Image", "sprite": "Sprites/sound_on"},
        {"type": "AudioControl", "audioOn": "Sprites/sound_on", "audioOff": "Sprites/sound_off",
         "audioButton": "/SoundButton", "mixer": "Audio/GameMixer", "mixerParameter": "MasterVolume"}]}]})");
    AdController* controller = ReadyController();
    auto mixer = engine::Resources::Load<engine::AudioMixer>("Audio/GameMixer");
    ASSERT_TRUE(mixer);
    auto expectSwitch = [&](const char* when) {
        float decibels = 1.0f;
        ASSERT_TRUE(mixer->GetFloat("MasterVolume", decibels)) << when;
        EXPECT_EQ(decibels, c.decibels) << when;
        EXPECT_EQ(VantorSDK::Prefs()->GetBool("sound", !c.soundOn), c.soundOn) << when;
    };
    expectSwitch("before the ad");

    controller->ShowInterstitial();
    Tick();
    ASSERT_TRUE(presenter_->Fullscreen().has_value());
    ExpectPaused();
    expectSwitch("while the ad shows");

    presenter_->CloseFullscreen();
    RunFor(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::Pause());
    expectSwitch("after the ad");
}

INSTANTIATE_TEST_SUITE_P(Switch, FullscreenAdSoundSwitch,
                         ::testing::Values(SoundSwitchCase{"Off", false, -80.0f}, SoundSwitchCase{"On", true, 0.0f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace grell::testing
