/*
 * Runs the sound button, the language setting and the pause menu in small scenes built from inline
 * JSON, and checks what they leave in the preferences, the mixer, the texts and the cursor. A test
 * starts the SDK, puts any saved state in place, builds the scene and, where startup matters,
 * ticks a frame before it looks at the component. That order counts, because the tests are about
 * what a component finds when it is created or started. The language, the cursor, the URL opener
 * and the bound preference store are reached through static calls and outlive a scene, so several
 * tests and fixtures put them back.
 */
#include <string>

#include <gtest/gtest.h>

#include "Assets/Scripts/AudioControl.h"
#include "Assets/Scripts/LocalizationService.h"
#include "Assets/Scripts/LocalizeSetting.h"
#include "Assets/Scripts/LocalizedText.h"
#include "Assets/Scripts/PauseGame.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"
#include "Packages/Localization/LocalizationManager.h"
#include "Runtime/Master/VantorSDK.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"

namespace {

using dorvane::VantorGames::VantorSDK;
using dorvane::VantorGames::Interfaces::LanguageType;

// "audioButton" points back at the object that carries the control, so the Image read by ShowsOn
// is on the same object.
constexpr const char* kSoundButton = R"({"objects": [
  {"name": "Sound", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "AudioControl", "audioOn": "Sprites/sound_on", "audioOff": "Sprites/sound_off",
     "audioButton": "/Sound", "mixer": "Audio/GameMixer"}]}]})";

class AudioControlTest : public grell::testing::MenuAndPlayerFixture {
protected:
    // Call StartSdk first. Whatever the control should find at startup, such as a saved "sound",
    // must be in place before this call, and `control` is null until it returns.
    void Start() {
        Build(kSoundButton);
        Tick();
        control = Find("Sound")->GetComponent<AudioControl>();
    }
    float MasterDecibels() {
        // Neither 0 dB nor -80 dB, the two levels the tests expect, so a read that writes nothing
        // cannot pass by luck.
        float db = 123.0f;
        EXPECT_TRUE(control->mixer->GetFloat("MasterVolume", db));
        return db;
    }
    // Compares the sprite itself with the control's own `audioOn`. False means that some other
    // picture is shown, which the tests take as off.
    bool ShowsOn() { return Find("Sound")->GetComponent<engine::Image>()->Sprite() == control->audioOn; }

    AudioControl* control = nullptr;
};

TEST_F(AudioControlTest, FirstStartTurnsSoundOnAndSavesIt) {
    StartSdk();
    // Guards the premise: with a key left from elsewhere this would no longer be a first start.
    ASSERT_FALSE(VantorSDK::Prefs()->HasKey("sound"));
    Start();
    EXPECT_TRUE(VantorSDK::Prefs()->HasKey("sound"));
    // The fallback is the opposite of the expected value, here and in the other "sound" checks, so
    // a missing key fails instead of passing as the default.
    EXPECT_TRUE(VantorSDK::Prefs()->GetBool("sound", false));
    EXPECT_FLOAT_EQ(MasterDecibels(), 0.0f);
    EXPECT_TRUE(ShowsOn());
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

TEST_F(AudioControlTest, ASavedOffStartsSilent) {
    StartSdk();
    VantorSDK::Prefs()->SetBool("sound", false, true);
    Start();
    EXPECT_FLOAT_EQ(MasterDecibels(), -80.0f);
    EXPECT_FALSE(ShowsOn());
    // Startup must not write its first-start value over a saved choice.
    EXPECT_FALSE(VantorSDK::Prefs()->GetBool("sound", true));
}

// A stored "sound" that is no boolean stopped every start with a format error naming neither
// the store nor the key. It now counts as absent, with a warning, and nothing else is lost.
class AudioControlStoredTest : public AudioControlTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The store is handed over as a raw pointer. Members are built before this body runs, so it
    // exists here, and the destructor unbinds it before the member is destroyed.
    AudioControlStoredTest() { engine::PlayerPrefs::Bind(store.get()); }
    ~AudioControlStoredTest() override { engine::PlayerPrefs::Bind(nullptr); }
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::InMemory();
};

TEST_P(AudioControlStoredTest, ASoundThatIsNoBooleanCountsAsAbsent) {
    // Writes the whole container as raw text, since SetBool could not produce a "sound" of the
    // wrong type. It comes before StartSdk so that the SDK meets it from the beginning.
    engine::PlayerPrefs::SetString("json-data", GetParam());
    StartSdk();
    ASSERT_NO_THROW(Start());
    EXPECT_FLOAT_EQ(MasterDecibels(), 0.0f);
    EXPECT_TRUE(ShowsOn());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "The stored value \"sound\" in the container \"json-data\" is not a boolean; it is ignored."));
    EXPECT_TRUE(VantorSDK::Prefs()->GetBool("sound", false)) << "replaced by the next write";
    // The neighbour in the same container keeps its 3. The fallback 0 would show that the whole
    // container had been dropped along with the bad value.
    EXPECT_EQ(VantorSDK::Prefs()->GetInt("LastLevel", 0), 3);
    ASSERT_NO_THROW(control->ToggleSound());
    EXPECT_FALSE(VantorSDK::Prefs()->GetBool("sound", true));
}

// Each container is well-formed JSON with "sound" as a string, so only the type of that one value
// is wrong and LastLevel stays readable.
INSTANTIATE_TEST_SUITE_P(Stored, AudioControlStoredTest,
                         ::testing::Values(R"({"sound":"yes","LastLevel":3})", R"({"sound":"!!","LastLevel":3})",
                                           R"({"sound":"","LastLevel":3})"));

TEST_F(AudioControlTest, AfterANewGameErasedEverythingSoundIsOnAgain) {
    StartSdk();
    // A saved off comes first, so the 0 dB below can only come from the erased key taking the
    // first-start path, not from the old value.
    VantorSDK::Prefs()->SetBool("sound", false, true);
    VantorSDK::Prefs()->DeleteAll();
    VantorSDK::Prefs()->Save();
    Start();
    EXPECT_FLOAT_EQ(MasterDecibels(), 0.0f);
}

TEST_F(AudioControlTest, ToggleFlipsTheSavedStateTheMixerAndThePicture) {
    StartSdk();
    Start();
    // Traced through both calls: saved true, 0 dB and the on picture become false, -80 dB and
    // another picture, then all three return.
    control->ToggleSound();
    EXPECT_FALSE(VantorSDK::Prefs()->GetBool("sound", true));
    EXPECT_FLOAT_EQ(MasterDecibels(), -80.0f);
    EXPECT_FALSE(ShowsOn());
    control->ToggleSound();
    EXPECT_TRUE(VantorSDK::Prefs()->GetBool("sound", false));
    EXPECT_FLOAT_EQ(MasterDecibels(), 0.0f);
    EXPECT_TRUE(ShowsOn());
}

TEST_F(AudioControlTest, AnUnknownMixerParameterLeavesTheVolume) {
    StartSdk();
    // Start is spelled out here because the parameter name has to change after the control exists
    // but before its first frame.
    Build(kSoundButton);
    control = Find("Sound")->GetComponent<AudioControl>();
    control->mixerParameter = "NoSuchParameter";
    Tick();
    control->ToggleSound();
    // Reads "MasterVolume", not the unknown name. With the right name this toggle would have
    // brought it to -80 dB.
    EXPECT_FLOAT_EQ(MasterDecibels(), 0.0f);
    EXPECT_FALSE(VantorSDK::Prefs()->GetBool("sound", true)) << "the choice is still saved";
}

TEST_F(AudioControlTest, OpenUrlOpensTheAddressInTheBrowser) {
    StartSdk();
    Start();
    std::string opened;
    // The opener holds a reference to the local `opened`, so it is removed again before the test
    // ends; a later call would otherwise write to a dead string.
    engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened = url;
        return true;
    });
    control->OpenURL("https://example.com/grell");
    engine::Application::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, "https://example.com/grell");
}

struct LanguageCase {
    LanguageType language;
    const char* name;
};

class LanguageTableTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTableTest, MapsTheSdkLanguageToATextLanguage) {
    EXPECT_EQ(LocalizeSetting::LanguageNameFor(GetParam().language), GetParam().name);
}

// Five languages besides English have a name of their own. Japanese, Ukrainian and Portuguese fall
// back to English, and so does 99, a number cast to the enum to stand for a value the mapping does
// not know.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTableTest,
    ::testing::Values(LanguageCase{LanguageType::Russian, "Russian"}, LanguageCase{LanguageType::Turkish, "Turkish"},
                      LanguageCase{LanguageType::German, "German"}, LanguageCase{LanguageType::Spanish, "Spanish"},
                      LanguageCase{LanguageType::French, "French"}, LanguageCase{LanguageType::English, "English"},
                      LanguageCase{LanguageType::Japanese, "English"}, LanguageCase{LanguageType::Ukrainian, "English"},
                      LanguageCase{LanguageType::Portuguese, "English"},
                      LanguageCase{static_cast<LanguageType>(99), "English"}));

class LocalizeSettingTest : public grell::testing::MenuAndPlayerFixture {
protected:
    // The manager is shared by the whole process, so a language left on French or Russian would
    // change the texts that later tests expect.
    ~LocalizeSettingTest() override { LocalizationService::Manager().SetCurrentLanguage("English"); }
};

TEST_F(LocalizeSettingTest, SetsTheLanguageBeforeTheSceneStartsAndTextsFollow) {
    StartSdk();
    // The choice has to be made before Build, because the component reads it while the scene is
    // being created. No Tick follows, which is what proves that.
    VantorSDK::Language()->SetCurrent(LanguageType::German);
    Build(R"({"objects": [
      {"name": "Settings", "components": [{"type": "LocalizeSetting"}]},
      {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "LocalizedText", "term": "New Game"}]}]})");
    EXPECT_EQ(LocalizationService::Manager().CurrentLanguage(), "German") << "set at creation, before any start";
    EXPECT_EQ(Find("Label")->GetComponent<engine::Text>()->text(), "Neues Spiel");
    // Goes past the SDK straight to the manager: the label has to follow a change from there too,
    // and without a frame in between.
    LocalizationService::Manager().SetCurrentLanguage("French");
    EXPECT_EQ(Find("Label")->GetComponent<engine::Text>()->text(), "Nouvelle partie");
}

TEST_F(LocalizeSettingTest, AnEmptyTermLeavesTheTextAloneUntilAnotherTermIsGiven) {
    StartSdk();
    Build(R"({"objects": [
      {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "LocalizedText", "term": "New Game"}]}]})");
    auto* label = Find("Label")->GetComponent<engine::Text>();
    auto* localized = Find("Label")->GetComponent<LocalizedText>();
    ASSERT_EQ(label->text(), "New Game");
    // Drops the lines from building the scene, so the loop below judges only what the empty term
    // and the language change log.
    log.Clear();
    localized->SetTerm("");
    EXPECT_EQ(label->text(), "New Game");
    // A label still bound to "New Game" would turn into "Nouvelle partie" here.
    LocalizationService::Manager().SetCurrentLanguage("French");
    EXPECT_EQ(label->text(), "New Game") << "no longer follows the language";
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    // The new term is looked up in the language current by now, French, without waiting for
    // another language change.
    localized->SetTerm("Continue");
    EXPECT_EQ(label->text(), "Continuer");
}

TEST_F(LocalizeSettingTest, JapaneseShowsEnglish) {
    StartSdk();
    // Starting from Russian makes the English below a result of the component and not the language
    // that was there anyway.
    LocalizationService::Manager().SetCurrentLanguage("Russian");
    VantorSDK::Language()->SetCurrent(LanguageType::Japanese);
    Build(R"({"objects": [{"name": "Settings", "components": [{"type": "LocalizeSetting"}]}]})");
    EXPECT_EQ(LocalizationService::Manager().CurrentLanguage(), "English");
}

class PauseGameTest : public grell::testing::MenuAndPlayerFixture {
protected:
    // The device kind is set before the SDK starts. The cursor is hidden and locked last, after
    // the first frame, so each test begins from a known state that opening the menu has to change.
    void Start(bool mobile) {
        SetMobile(mobile);
        StartSdk();
        Build(R"({"objects": [{"name": "Pause", "components": [{"type": "PauseGame", "pauseMenu": "/PauseMenu"}]},
                              {"name": "PauseMenu", "active": false}]})");
        Tick();
        pause = Find("Pause")->GetComponent<PauseGame>();
        menu = pause->pauseMenu.Get();
        engine::Cursor::SetVisible(false);
        engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    }
    // One tap and one frame. The key toggles: the first call opens the menu and the next one
    // closes it.
    void Escape() {
        scripted.Tap(engine::KeyCode::Escape);
        Tick();
    }

    PauseGame* pause = nullptr;
    engine::GameObject* menu = nullptr;
};

TEST_F(PauseGameTest, EscapeOpensThePauseMenuStopsTimeAndAsksForAnAd) {
    Start(false);
    Escape();
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_FLOAT_EQ(VantorSDK::Time()->Scale(), 0.0f);
    // The SDK's scale and the engine's are checked apart, since the game stops only if the first
    // is passed on to the second.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(InterstitialRequests(), 1);
    EXPECT_TRUE(engine::Cursor::Visible());
    EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
}

struct CloseCase {
    bool mobile;
    bool cursorVisible;
    engine::CursorLockMode lock;
};

class PauseCloseTest : public PauseGameTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PauseCloseTest, ClosingRestoresTimeAndTheCursorOfTheDevice) {
    Start(GetParam().mobile);
    Escape();
    Escape();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_FLOAT_EQ(VantorSDK::Time()->Scale(), 1.0f);
    EXPECT_EQ(engine::Cursor::Visible(), GetParam().cursorVisible);
    EXPECT_EQ(engine::Cursor::LockState(), GetParam().lock);
    EXPECT_EQ(InterstitialRequests(), 1) << "closing asks for nothing";
}

// Both cases start hidden and locked. The desktop gets exactly that back, while the mobile one
// ends visible and free, so there the cursor found at opening does not count.
INSTANTIATE_TEST_SUITE_P(Devices, PauseCloseTest,
                         ::testing::Values(CloseCase{false, false, engine::CursorLockMode::Locked},
                                           CloseCase{true, true, engine::CursorLockMode::None}));

// A desktop cursor left free by what was on screen (the level's start panel waits for a click
// on Start) stays free after the pause menu closes: locked, the hidden cursor could never reach
// Start again and the round could not begin.
TEST_F(PauseGameTest, ClosingOnADesktopGivesBackTheCursorThePauseFound) {
    struct Case {
        bool visible;
        engine::CursorLockMode lock;
    };
    // The third case, visible but confined, is neither the free nor the locked pair, so a choice
    // between two fixed states would fail it.
    const Case cases[] = {{true, engine::CursorLockMode::None},
                          {false, engine::CursorLockMode::Locked},
                          {true, engine::CursorLockMode::Confined}};
    Start(false);
    // One PauseGame serves all three rounds, so it must take the cursor anew at each opening. The
    // ASSERTs stop the test when a toggle is missed, as every later Escape would then do the
    // opposite.
    for (const Case& c : cases) {
        engine::Cursor::SetVisible(c.visible);
        engine::Cursor::SetLockState(c.lock);
        Escape();
        ASSERT_TRUE(menu->ActiveSelf());
        EXPECT_TRUE(engine::Cursor::Visible());
        EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
        Escape();
        ASSERT_FALSE(menu->ActiveSelf());
        EXPECT_EQ(engine::Cursor::Visible(), c.visible) << static_cast<int>(c.lock);
        EXPECT_EQ(engine::Cursor::LockState(), c.lock);
    }
}

TEST_F(PauseGameTest, EscapeWhileTimeIsAlreadyStoppedDoesNothing) {
    Start(false);
    // Something else has stopped time here. If Escape opened the menu now, closing it would start
    // time again behind that other owner's back.
    VantorSDK::Time()->SetScale(0.0f);
    Escape();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_EQ(InterstitialRequests(), 0);
    EXPECT_FALSE(engine::Cursor::Visible());
}

TEST_F(PauseGameTest, ADisabledPauseIgnoresEscapeButTheButtonStillWorks) {
    Start(false);
    // Disabling takes away the key handling only; PauseGameControl is a direct call, as a button
    // makes it, and still opens the menu.
    pause->SetEnabled(false);
    Escape();
    EXPECT_FALSE(menu->ActiveSelf());
    pause->PauseGameControl();
    EXPECT_TRUE(menu->ActiveSelf());
}

}  // namespace
