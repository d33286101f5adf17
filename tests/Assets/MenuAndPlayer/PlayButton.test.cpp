/*
 * Checks the main menu: starting it reports the game as ready and restores normal time, its two
 * loading operations show a panel and offer the start button after five seconds of game time, and
 * the start button's operation loads the prologue. SetUp builds the menu from JSON and keeps
 * pointers to the panel, the text and the button. Time is driven by ticks, and effects on the SDK
 * are read from its preferences, its time scale and the log.
 */
#include "Assets/Scripts/PlayButton.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Runtime/Master/VantorSDK.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"
#include "tests/Assets/MenuAndPlayer/SceneFlow.h"

namespace {

using dorvane::VantorGames::VantorSDK;

// The panel and the button start inactive, so a test that sees them active knows that the menu
// switched them on.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Menu", "components": [{"type": "PlayButton", "panelLoading": "/PanelLoading",
    "textLoading": "/PanelLoading/TextLoading", "buttonStart": "/PanelLoading/ButtonStart"}]},
  {"name": "PanelLoading", "active": false, "children": [
    {"name": "TextLoading"}, {"name": "ButtonStart", "active": false}]}]})";

class PlayButtonTest : public grell::testing::MenuAndPlayerFixture {
protected:
    void SetUp() override {
        StartSdk();
        grell::testing::InstallStandInScenes(*engine_, data.Path() / "scenes");
        Build(kMenu);
        // The panel starts inactive, and Find does not return inactive objects, so the parts are
        // reached through the component's own references.
        play = Find("Menu")->GetComponent<PlayButton>();
        panel = play->panelLoading.Get();
        text = play->textLoading.Get();
        button = play->buttonStart.Get();
    }

    PlayButton* play = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* text = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(PlayButtonTest, StartingTheMenuReportsReadyAndRunsTimeAtNormalSpeed) {
    // Starting from zero makes the later 1 the menu's doing and not a leftover.
    VantorSDK::Time()->SetScale(0.0f);
    Tick();
    EXPECT_FLOAT_EQ(VantorSDK::Time()->Scale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Ready first, then the time scale.
    const auto texts = log.Texts();
    // Both searches run over the same local list, so comparing the iterators compares the order of
    // the log lines. The assertions come first because a missing line would give the end iterator.
    const auto ready = std::find(texts.begin(), texts.end(), "DecoyGameReady: GameIsReady called.");
    const auto normal = std::find(texts.begin(), texts.end(), "HostTimeScale: Time scale set to 1.");
    ASSERT_NE(ready, texts.end());
    ASSERT_NE(normal, texts.end());
    EXPECT_LT(ready, normal);
}

TEST_F(PlayButtonTest, NewGameErasesPreferencesWaitsFiveGameSecondsThenOffersStart) {
    VantorSDK::Prefs()->SetBool("sound", false, true);
    Tick();
    play->StartLoading();
    EXPECT_EQ(InterstitialRequests(), 1);
    EXPECT_FALSE(VantorSDK::Prefs()->HasKey("sound"));
    EXPECT_TRUE(panel->ActiveSelf());

    // 4.9 + 0.2 = 5.1 s, so the checks fall just before and just after the five-second wait.
    RunFor(4.9);
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(PlayButtonTest, ContinueKeepsPreferences) {
    VantorSDK::Prefs()->SetBool("sound", false, true);
    Tick();
    play->StartSaveLoading();
    EXPECT_EQ(InterstitialRequests(), 1);
    EXPECT_TRUE(VantorSDK::Prefs()->HasKey("sound"));
    // The default is true, so reading false proves that the stored value survived.
    EXPECT_FALSE(VantorSDK::Prefs()->GetBool("sound", true));
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(PlayButtonTest, TheLoadingWaitIsInGameTime) {
    Tick();
    play->StartSaveLoading();
    VantorSDK::Time()->SetScale(0.0f);
    RunFor(6.0);
    EXPECT_FALSE(button->ActiveSelf()) << "paused game time holds the wait";
    VantorSDK::Time()->SetScale(1.0f);
    // Long enough for the whole wait, since the six paused seconds counted for nothing.
    RunFor(5.1);
    EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(PlayButtonTest, EscapeQuitsAtOnceEvenWhileLoading) {
    Tick();
    play->StartLoading();
    Tick();
    // Checked while the loading wait is running, so the quit below can only come from the key.
    EXPECT_FALSE(engine::Application::QuitRequested());
    scripted.Tap(engine::KeyCode::Escape);
    Tick();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(PlayButtonTest, StartLoadsThePrologueWithoutAnInterstitial) {
    Tick();
    play->LoadLevel1();
    Tick();
    EXPECT_EQ(engine_->ActiveSceneName(), "Prologue");
    EXPECT_NE(Find("PrologueMarker"), nullptr);
    // Unlike the two loading operations, which ask for one interstitial each.
    EXPECT_EQ(InterstitialRequests(), 0);
}

}  // namespace
