/*
 * Plays the real "Menu" scene through scripted keys, clicks, taps and pad events, and checks that
 * the settings screen changes, applies and keeps each choice. Input goes in as a player would give
 * it, a frame or more passes, and the result is read from the screen's focus, from SettingsStore,
 * or from the mixer, render settings and preferences that a setting acts on. LoadMenu has to come
 * before anything that uses `screen`. Settings and preferences are kept apart on purpose: New Game
 * erases the preferences, while the settings must live on.
 */
#include "Assets/Scripts/SettingsScreen.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/LocalizationService.h"
#include "Assets/Scripts/PlayButton.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Prefs/KeyValueStore.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Master/VantorSDK.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"

namespace {

using dorvane::VantorGames::VantorSDK;
using dorvane::VantorGames::Interfaces::LanguageType;
using engine::KeyCode;

class SettingsScreenTest : public grell::testing::MenuAndPlayerFixture {
protected:
    // SettingsStore is static as well, so it is reloaded once the new store is bound; values
    // cached by an earlier test would break the checks that begin from the defaults.
    SettingsScreenTest() : store(engine::KeyValueStore::InMemory()) {
        // The preferences go to a store of this test, so what they hold can be read back.
        engine::PlayerPrefs::Bind(store.get());
        SettingsStore::Reload();
    }
    // Unbinds while `store` still exists, since PlayerPrefs was given only a raw pointer. The
    // gamma is global and the brightness test moves it to 1.1, so it goes back to 1 for whatever
    // renders next.
    ~SettingsScreenTest() override {
        engine::PlayerPrefs::Bind(nullptr);
        SettingsStore::Reload();
        engine::RenderSettings::SetDisplayGamma(1.0f);
    }

    // The SDK must run before the scene loads, because the menu's components use it when they
    // start. The function returns void because gtest's ASSERT macros require it; a failed one ends
    // this function, not the calling test.
    void LoadMenu() {
        StartSdk();
        engine::SceneFile::Install(*engine_);
        engine_->LoadSceneNow("Menu");
        Tick(3);
        screen = Find("Settings")->GetComponent<SettingsScreen>();
        ASSERT_NE(screen, nullptr);
    }
    // Presses and releases the mouse over a canvas object, a frame each, as a player clicks.
    // With `oneFrame`, press and release arrive in the same frame, as a fast click can.
    void ClickObject(const std::string& name, bool oneFrame = false) {
        const engine::Rect bounds = Find(name)->GetComponent<engine::RectTransform>()->WorldBounds();
        ClickAt(bounds.center(), oneFrame);
    }
    // Screen pixels, origin bottom left.
    void ClickAt(glm::vec2 position, bool oneFrame = false) {
        scripted.MouseTo(position);
        scripted.KeyDown(KeyCode::Mouse0);
        // Without this frame the press and the release wait in the queue together and are both
        // handled by the first of the three frames below.
        if (!oneFrame) Tick();
        scripted.KeyUp(KeyCode::Mouse0);
        Tick(3);
    }
    void Press(KeyCode key) {
        scripted.Tap(key);
        Tick();
    }
    // The event's touchId carries the pad's number and must match the 7 that AddPad announces, so
    // call AddPad first. Press and release get a frame each, so that the button is seen going down
    // and then up.
    void PadButton(engine::GamepadButton button) {
        engine::InputEvent down{engine::InputEvent::Kind::GamepadButtonDown};
        down.touchId = 7;
        down.button = button;
        input.Queue(down);
        engine::InputEvent up = down;
        up.kind = engine::InputEvent::Kind::GamepadButtonUp;
        Tick();
        input.Queue(up);
        Tick();
    }
    // Moves the focus down to the row with this (English) label.
    void FocusRow(const std::string& label) {
        // Only presses Down and relies on the focus wrapping from the last row to the first to
        // reach rows above. The row count bounds the loop, so a label that is not on the page ends
        // in the ASSERT and not in an endless search.
        for (int i = 0; i < screen->RowCount() && screen->FocusedLabel() != label; ++i) Press(KeyCode::DownArrow);
        ASSERT_EQ(screen->FocusedLabel(), label);
    }
    bool LoadingShown() { return Find("Menu")->GetComponent<PlayButton>()->panelLoading->ActiveSelf(); }
    // With nothing stored the fallback parses to an empty object, so size, empty and contains work
    // without a special case.
    nlohmann::json StoredPrefs() { return nlohmann::json::parse(engine::PlayerPrefs::GetString("json-data", "{}")); }
    // Loads the mixer by its path and counts on getting the one the settings write to. The 123
    // lies outside the expected levels, so a failed read shows up in the comparison too.
    float Decibels(const char* parameter) {
        float db = 123.0f;
        EXPECT_TRUE(engine::Resources::Load<engine::AudioMixer>("Audio/GameMixer")->GetFloat(parameter, db))
            << parameter;
        return db;
    }

    void AddPad() {
        engine::InputEvent added{engine::InputEvent::Kind::GamepadAdded};
        added.touchId = 7;
        input.Queue(added);
        Tick();
    }

    std::unique_ptr<engine::KeyValueStore> store;
    SettingsScreen* screen = nullptr;
};

class SettingsScreenClickTest : public SettingsScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsScreenClickTest, TheMenusSettingsButtonOpensTheScreenAndTheOpeningClickConfirmsNothing) {
    LoadMenu();
    EXPECT_FALSE(screen->IsOpen());
    // The opening click must not carry through to the row that appears under the mouse. If it did,
    // the focus would have moved or a setting would differ from its default, which the next checks
    // rule out.
    ClickObject("SettingsButton", GetParam());
    ASSERT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->CurrentPage(), SettingsScreen::Page::Main);
    EXPECT_EQ(screen->Focus(), 0);
    EXPECT_EQ(screen->FocusedLabel(), "Look sensitivity");
    EXPECT_EQ(SettingsStore::Current(), GameSettings{});
    // The canvas under the screen takes no clicks: New Game, where the button was, does nothing.
    EXPECT_FALSE(Find("EventSystem")->GetComponent<engine::EventSystem>()->Enabled());
    ClickObject("NewGameButton");
    EXPECT_FALSE(LoadingShown());
    // Backspace on the main page closes the screen, and the canvas has to take clicks again, or
    // the menu would be dead afterwards.
    Press(KeyCode::Backspace);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_TRUE(Find("EventSystem")->GetComponent<engine::EventSystem>()->Enabled());
}

// False spreads the click over two frames and true puts it into one, where the press and the
// release are both already there when the screen opens.
INSTANTIATE_TEST_SUITE_P(PressAndReleaseInOneFrameOrTwo, SettingsScreenClickTest, ::testing::Bool());

TEST_F(SettingsScreenTest, KeyboardAloneChangesEverySettingAndEscapeStillQuitsTheMenu) {
    LoadMenu();
    screen->Open();
    Tick();
    Press(KeyCode::RightArrow);  // sensitivity 1 -> 1.25
    EXPECT_FLOAT_EQ(SettingsStore::Current().lookSensitivity, 1.25f);
    for (int i = 0; i < 3; ++i) Press(KeyCode::LeftArrow);  // 1.25 -> 1 -> 0.75 -> 0.5
    EXPECT_FLOAT_EQ(SettingsStore::Current().lookSensitivity, 0.5f);
    FocusRow("Invert vertical look");
    Press(KeyCode::Return);
    EXPECT_TRUE(SettingsStore::Current().invertLook);
    FocusRow("Field of view");
    Press(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(SettingsStore::Current().fieldOfView, 70.0f);
    FocusRow("Brightness");
    Press(KeyCode::RightArrow);
    // Steps of a tenth are not exact in binary, hence NEAR. The gamma is checked as well, since
    // the brightness has to take effect at once and not just be stored.
    EXPECT_NEAR(SettingsStore::Current().brightness, 1.1f, 1e-5f);
    EXPECT_NEAR(engine::RenderSettings::DisplayGamma(), 1.1f, 1e-5f);
    FocusRow("Voices volume");
    // Two steps down from 1 give 0.8, which the mixer gets as 20 * log10(0.8), about -1.94 dB.
    Press(KeyCode::LeftArrow);
    Press(KeyCode::LeftArrow);
    EXPECT_NEAR(SettingsStore::Current().voicesVolume, 0.8f, 1e-5f);
    EXPECT_NEAR(Decibels("VoicesVolume"), 20.0f * std::log10(0.8f), 1e-3f);
    FocusRow("Music volume");
    // At a tenth a step even a full volume is at 0 after ten presses; the extra ones show that it
    // stops there. The logarithm of 0 is minus infinity, so silence needs the fixed -80 dB.
    for (int i = 0; i < 12; ++i) Press(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(SettingsStore::Current().musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), 0.0f);  // the sound switch's alone
    FocusRow("Captions");
    // Space confirms a row just as Return does on the others.
    Press(KeyCode::Space);
    FocusRow("Show where the voice comes from");
    Press(KeyCode::Return);
    FocusRow("Reduce flicker");
    Press(KeyCode::Return);
    FocusRow("Show progress");
    Press(KeyCode::Return);
    FocusRow("Headphones (3D audio)");
    Press(KeyCode::Return);
    const GameSettings& s = SettingsStore::Current();
    EXPECT_TRUE(s.captions);
    EXPECT_TRUE(s.voiceDirection);
    EXPECT_TRUE(s.reduceFlicker);
    EXPECT_TRUE(s.showProgress);
    EXPECT_FALSE(s.headphones);  // on by default, turned off here

    // Escape is the menu's: it quits, also with the screen open.
    EXPECT_FALSE(engine::Application::QuitRequested());
    // The check just above shows that nothing had asked to quit before, so the request below comes
    // from this key.
    Press(KeyCode::Escape);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(SettingsScreenTest, SettingsSurviveANewGameWhichStillErasesTheLanguageAndPrefsHoldOnlySound) {
    LoadMenu();
    screen->Open();
    Tick();
    FocusRow("Captions");
    Press(KeyCode::Return);
    FocusRow("Effects volume");
    Press(KeyCode::LeftArrow);
    FocusRow("Language");
    Press(KeyCode::RightArrow);  // System -> English
    Press(KeyCode::RightArrow);  // -> Russian
    EXPECT_EQ(VantorSDK::Language()->Current(), LanguageType::Russian);
    EXPECT_EQ(LocalizationService::Manager().CurrentLanguage(), "Russian");
    // The open screen is translated at once, so from here on FocusRow would no longer find its
    // English labels.
    EXPECT_EQ(screen->FocusedLabel(), "Язык");
    EXPECT_EQ(screen->FocusedValue(), "Русский");
    // A copy, not a reference: it is compared with the store again after the reload at the end.
    const GameSettings changed = SettingsStore::Current();
    EXPECT_TRUE(changed.captions);
    EXPECT_NEAR(changed.effectsVolume, 0.9f, 1e-5f);
    // The language is the SDK's choice, kept in the preferences beside "sound".
    EXPECT_EQ(StoredPrefs().size(), 2u) << StoredPrefs().dump();
    // The screen has to be closed first, because while it is open the canvas ignores the click on
    // New Game.
    Press(KeyCode::Backspace);

    ClickObject("NewGameButton");
    RunFor(0.5);
    EXPECT_TRUE(LoadingShown());
    // New Game erased the preferences (the language with them), not the settings.
    EXPECT_TRUE(StoredPrefs().empty() || StoredPrefs().size() == 1u) << StoredPrefs().dump();
    // The key begins with the name of the current platform, so it is put together here in the same
    // way and not written out.
    EXPECT_FALSE(
        StoredPrefs().contains(std::string(engine::EnumName(VantorSDK::Platform()->Current())) + "-language-current"));
    SettingsStore::Reload();  // and after a restart
    EXPECT_EQ(SettingsStore::Current(), changed);
}

TEST_F(SettingsScreenTest, WithoutALanguageChoiceThePrefsHoldOnlySound) {
    LoadMenu();
    screen->Open();
    Tick();
    FocusRow("Reduce flicker");
    Press(KeyCode::Return);
    FocusRow("Look sensitivity");
    Press(KeyCode::RightArrow);
    Tick();
    // Two settings were changed and the first start saved "sound", yet one key is all there is:
    // the settings are kept somewhere other than this container.
    const nlohmann::json prefs = StoredPrefs();
    ASSERT_EQ(prefs.size(), 1u) << prefs.dump();
    EXPECT_TRUE(prefs.contains("sound"));
    EXPECT_TRUE(SettingsStore::Current().reduceFlicker);
}

TEST_F(SettingsScreenTest, SystemLanguageForgetsTheChoiceAndFollowsTheDevice) {
    LoadMenu();
    screen->Open();
    Tick();
    FocusRow("Language");
    Press(KeyCode::LeftArrow);  // System -> French (wraps)
    EXPECT_EQ(VantorSDK::Language()->Current(), LanguageType::French);
    Press(KeyCode::RightArrow);  // -> System
    EXPECT_EQ(screen->FocusedValue(), "System");
    // System is stored as no key at all and not as a value of its own, so the French choice must
    // be gone, not overwritten.
    EXPECT_FALSE(VantorSDK::Prefs()->HasKey(std::string(engine::EnumName(VantorSDK::Platform()->Current())) +
                                            "-language-current"));
    EXPECT_EQ(LocalizationService::Manager().CurrentLanguage(), "English");
}

TEST_F(SettingsScreenTest, APadNavigatesWithTheDPadConfirmsWithAAndGoesBackWithB) {
    LoadMenu();
    AddPad();
    screen->Open();
    Tick();
    PadButton(engine::GamepadButton::DPadDown);
    EXPECT_EQ(screen->FocusedLabel(), "Invert vertical look");
    PadButton(engine::GamepadButton::A);
    EXPECT_TRUE(SettingsStore::Current().invertLook);
    PadButton(engine::GamepadButton::DPadUp);
    PadButton(engine::GamepadButton::DPadRight);
    EXPECT_FLOAT_EQ(SettingsStore::Current().lookSensitivity, 1.25f);
    // Up from the first row wraps to Back, which leaves the screen.
    PadButton(engine::GamepadButton::DPadUp);
    EXPECT_EQ(screen->FocusedLabel(), "Back");
    // One more step up from Back lands on Controls, which makes these the last two rows of the
    // page.
    PadButton(engine::GamepadButton::DPadUp);
    EXPECT_EQ(screen->FocusedLabel(), "Controls");
    PadButton(engine::GamepadButton::A);
    EXPECT_EQ(screen->CurrentPage(), SettingsScreen::Page::Controls);
    // B goes back one level at a time: first to the main page, with the focus on the row that led
    // away, then out of the screen.
    PadButton(engine::GamepadButton::B);
    EXPECT_EQ(screen->CurrentPage(), SettingsScreen::Page::Main);
    EXPECT_EQ(screen->FocusedLabel(), "Controls");
    PadButton(engine::GamepadButton::B);
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(SettingsScreenTest, ATapOnARowFocusesAndConfirmsIt) {
    // Comes before LoadMenu, which starts the SDK, as the device kind has to be known by then.
    SetMobile(true);
    LoadMenu();
    screen->Open();
    Tick(3);
    // Rows sit in a column centred on the screen; find "Captions" by stepping a tap down the
    // column until the focus lands on it.
    const float x = static_cast<float>(engine::Screen::Width()) * 0.3f;
    bool found = false;
    // The origin is at the bottom, so this walks from the top edge down in steps of 6 pixels,
    // small enough not to jump over a row.
    for (float y = static_cast<float>(engine::Screen::Height()); y > 0 && !found; y -= 6.0f) {
        // Rows above "Captions" are confirmed on the way as well, so their settings may change;
        // the test looks at captions alone.
        TouchTap(1, {x, y}, 3);
        // Ends the search with the first tap that hits, because a second one on the same row would
        // turn captions off again.
        if (screen->FocusedLabel() == "Captions") found = true;
        // A tap can also land on a row that leaves the page, and from there "Captions" can no
        // longer be reached.
        if (screen->CurrentPage() != SettingsScreen::Page::Main || !screen->IsOpen()) break;
    }
    ASSERT_TRUE(found);
    // A tap on a row confirms it, so this tap already turned captions on.
    EXPECT_TRUE(SettingsStore::Current().captions);
}

TEST_F(SettingsScreenTest, RebindingTakesTheNextKeyShowsAConflictAndResetRestoresTheDefaults) {
    LoadMenu();
    // The pad is needed further down, where a binding is taken from one of its buttons.
    AddPad();
    screen->Open();
    Tick();
    FocusRow("Controls");
    Press(KeyCode::Return);
    ASSERT_EQ(screen->CurrentPage(), SettingsScreen::Page::Controls);
    FocusRow("Flashlight");
    Press(KeyCode::Return);
    EXPECT_TRUE(screen->Capturing());
    Press(KeyCode::E);  // taken by Interact
    EXPECT_FALSE(screen->Capturing());
    const GameBindings& b = SettingsStore::Current().bindings;
    EXPECT_EQ(b.Key(GameAction::Flashlight), KeyCode::E);
    // A conflict is reported, not refused: Flashlight and Interact now both hold E, and asking
    // from the side of Interact names the other one.
    EXPECT_EQ(b.KeyConflicts(GameAction::Interact), std::vector<GameAction>{GameAction::Flashlight});
    // A pad button binds the pad side of the same action.
    Press(KeyCode::Return);
    PadButton(engine::GamepadButton::RightShoulder);
    EXPECT_EQ(SettingsStore::Current().bindings.Button(GameAction::Flashlight), engine::GamepadButton::RightShoulder);
    // Backspace while waiting keeps the binding.
    Press(KeyCode::Return);
    // While a key is awaited, Backspace cancels instead of going back a page or being bound
    // itself, so E stays.
    Press(KeyCode::Backspace);
    EXPECT_FALSE(screen->Capturing());
    EXPECT_EQ(SettingsStore::Current().bindings.Key(GameAction::Flashlight), KeyCode::E);
    FocusRow("Reset to defaults");
    Press(KeyCode::Return);
    EXPECT_EQ(SettingsStore::Current().bindings, GameBindings::Defaults());
    // Reads the settings afresh, which shows that the reset was saved and not only made in memory.
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::Current().bindings, GameBindings::Defaults());
}

}  // namespace
