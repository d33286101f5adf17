// The round's rules and timeline on the simulated clock.

#include <string>

#include <gtest/gtest.h>

#include "Assets/Scripts/CameraController.h"
#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/PauseGame.h"
#include "Assets/Scripts/PlayerController.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

// Builds the JSON for one voice object, with a child named after it ("VoiceA" gets "VoiceAEyes")
// that starts inactive. With withSource false the component list stays empty but the tag and the
// child remain, so the object can still be listed in audioGrellObjects while having nothing to
// play.
std::string VoiceObject(const std::string& name, bool withSource = true) {
    std::string source = withSource ? R"({"type": "AudioSource", "spatialBlend": 1})" : "";
    return R"({"name": ")" + name + R"(", "tag": "soundgrell", "components": [)" + source +
           R"(], "children": [{"name": ")" + name + R"(Eyes", "active": false}]})";
}

// Leaving out secondClip drops the whole field rather than writing an empty value. Its comma
// travels with it, so the JSON stays valid either way. "Stranger" carries the same tag as the
// voices but is not in audioGrellObjects, which makes it the wrong answer the tests hand in.
// Panels, timer and reward start inactive, so a test that finds one active knows the round
// switched it on.
std::string RoundScene(bool secondClip = true, bool sources = true) {
    return R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManager",
        "panelStartText": "/StartPanel",
        "audioGrellObjects": ["/VoiceA", "/VoiceB", "/VoiceC"],
        "defaultClip": "Sounds/Voices/voice_default",)" +
           std::string(secondClip ? R"( "secondClip": "Sounds/Voices/voice_second",)" : "") + R"(
        "timerText": "/Timer", "imageTimer": "/Clock",
        "winPanel": "/WinPanel", "losePanel": "/LosePanel", "loseCutscene": "/Cutscene",
        "errorText": "/Errors", "errorObject": "/ErrorCross", "buttonReward": "/Reward",
        "playerController": "/Player", "cameraController": "/Player/PlayerCamera", "pauseGame": "/GameManager",
        "cameraWin": "/WinCamera", "disableUIObjects": ["/Crosshair"]},
        {"type": "PauseGame", "pauseMenu": "/PauseMenu"}]},
      {"name": "Player", "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "CapsuleCollider"},
        {"type": "PlayerController"}],
       "children": [{"name": "PlayerCamera", "components": [{"type": "Camera"},
         {"type": "CameraController", "playerBody": "/Player", "playerController": "/Player"}]}]},
      {"name": "WinCamera", "active": false},
      {"name": "Crosshair"},
      {"name": "PauseMenu", "active": false},
      {"name": "StartPanel", "active": false},
      {"name": "Timer", "active": false, "components": [{"type": "Text"}]},
      {"name": "Clock", "active": false},
      {"name": "WinPanel", "active": false},
      {"name": "LosePanel", "active": false},
      {"name": "Cutscene", "active": false},
      {"name": "Errors", "components": [{"type": "Text"}]},
      {"name": "ErrorCross", "active": false},
      {"name": "Reward", "active": false},
      {"name": "Stranger", "tag": "soundgrell"},
      )" + VoiceObject("VoiceA", sources) +
           "," + VoiceObject("VoiceB", sources) + "," + VoiceObject("VoiceC", sources) + "]}";
}

class RoundTest : public grell::testing::LevelFixture {
protected:
    // Call this before any helper that uses manager, which is null until then. Both switches go
    // straight to RoundScene, and one frame is run before the test body continues.
    void Load(bool secondClip = true, bool sources = true) {
        Build(RoundScene(secondClip, sources));
        manager = Find("GameManager")->GetComponent<GameManager>();
        Tick();
    }
    // StartGame, then through the 30 s start delay to the first voice.
    void StartRound() {
        manager->StartGame();
        // The extra 0.05 s lands just past the start of the first voice, early enough that the
        // timer still reads 01:00. Tests that count seconds afterwards inherit this small offset,
        // which keeps their checks just after each step rather than on it.
        RunFor(GameManager::kStartDelay + 0.05);
        ASSERT_TRUE(manager->isGameActive);
    }
    std::string TimerText() const { return Find("Timer")->GetComponent<engine::Text>()->text(); }
    engine::GameObject* Stranger() const { return Find("Stranger"); }
    // Interstitials asked of the SDK so far (the simulated ads module logs each request).
    int Interstitials() const {
        // The count covers the whole log, so tests take a reading before the event and compare
        // against it plus one. Each matching line adds a bool, that is 1.
        int count = 0;
        for (const auto& line : log.Lines()) count += line.text.find("InvokeInterstitial called.") != std::string::npos;
        return count;
    }
    // The state shared by both endings: the win test checks it at once, the loss test only after
    // the lose panel has come up.
    void ExpectRoundHandedBack() const {
        EXPECT_FALSE(Find("Player")->ActiveSelf()) << "the player's body is taken away";
        EXPECT_FALSE(Find("GameManager")->GetComponent<PauseGame>()->Enabled()) << "Escape no longer pauses";
        EXPECT_TRUE(engine::Cursor::Visible());
        EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
    }
    engine::GameObject* Current() const { return manager->CurrentVoiceObject(); }
    void AnswerCorrectly() {
        engine::GameObject* voice = Current();
        // An ASSERT returns from this helper only, and needs it to return void. The check keeps a
        // null voice from being passed on as an answer.
        ASSERT_NE(voice, nullptr);
        manager->PlayerAnswered(voice);
    }
    // After a correct answer the next voice starts 5-10 s later.
    void WaitForNextVoice() {
        // 10.1 s is just over the longest gap, so the new voice may already have been running for
        // about 0.1 to 5.1 s. Exact timer texts can't be expected after this call.
        RunFor(10.1);
        ASSERT_TRUE(Find("Timer")->ActiveSelf());
    }

    GameManager* manager = nullptr;
};

TEST_F(RoundTest, StartShowsPanelAndAnswersAreIgnoredDuringTheStartDelay) {
    Load();
    EXPECT_TRUE(Find("StartPanel")->ActiveSelf());
    manager->StartGame();
    Tick();
    EXPECT_FALSE(Find("StartPanel")->ActiveSelf());
    // Still inside the 30 s delay. Real voices and the stranger are both tried, since neither may
    // count as right or wrong yet; the later 1.1 s then crosses the 30 s mark.
    RunFor(29.0);
    for (const char* name : {"VoiceA", "VoiceB", "VoiceC", "Stranger"}) manager->PlayerAnswered(Find(name));
    EXPECT_EQ(manager->correctAnswers, 0);
    EXPECT_EQ(manager->wrongAnswers, 0);
    EXPECT_FALSE(manager->isGameActive);
    EXPECT_EQ(Current(), nullptr);
    RunFor(1.1);
    EXPECT_TRUE(manager->isGameActive);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(manager->currentAudioSource->IsPlaying());
    EXPECT_EQ(TimerText(), "01:00");
    EXPECT_EQ(Find("Errors")->GetComponent<engine::Text>()->text(), "0/3");
    EXPECT_TRUE(Find("Reward")->ActiveSelf());
}

// One device kind and the cursor lock expected after StartGame; name becomes the suffix of the
// generated test's name.
struct CursorCase {
    const char* name;
    bool mobile;
    engine::CursorLockMode lock;
};

class RoundStartCursor : public RoundTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(RoundStartCursor, StartGameEnablesThePlayerAndLocksTheCursorOnDesktopOnly) {
    engine::ApplicationConfig config = engine::Application::Config();
    config.isMobile = GetParam().mobile;
    // The device kind is set before Load so that the scene is built and started under it.
    engine::Application::Configure(config);
    Load();
    auto* body = Find("Player")->GetComponent<PlayerController>();
    auto* look = Find("PlayerCamera")->GetComponent<CameraController>();
    EXPECT_FALSE(body->Enabled()) << "no walking before the round starts";
    // The camera script is switched off by hand so that the later check proves StartGame enables
    // it, not that it was enabled all along.
    look->SetEnabled(false);
    manager->StartGame();
    EXPECT_TRUE(body->Enabled());
    EXPECT_TRUE(look->Enabled());
    EXPECT_EQ(engine::Cursor::LockState(), GetParam().lock);
}

INSTANTIATE_TEST_SUITE_P(Devices, RoundStartCursor,
                         ::testing::Values(CursorCase{"Desktop", false, engine::CursorLockMode::Locked},
                                           CursorCase{"Mobile", true, engine::CursorLockMode::None}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(RoundTest, FiveCorrectAnswersWinAtOnce) {
    Load();
    StartRound();
    // Only four answers go through the loop, because the fifth ends the round and no next voice
    // would come to wait for.
    for (int answer = 1; answer <= 4; ++answer) {
        AnswerCorrectly();
        EXPECT_EQ(manager->correctAnswers, answer);
        EXPECT_FALSE(Find("Timer")->ActiveSelf());
        EXPECT_FALSE(Find("Reward")->ActiveSelf());
        EXPECT_FALSE(manager->currentAudioSource->IsPlaying());
        WaitForNextVoice();
    }
    const int interstitials = Interstitials();
    AnswerCorrectly();
    EXPECT_EQ(manager->correctAnswers, 5);
    EXPECT_FALSE(manager->isGameActive);
    EXPECT_TRUE(Find("WinPanel")->ActiveSelf());
    EXPECT_TRUE(Find("WinCamera")->ActiveSelf());
    EXPECT_FALSE(Find("LosePanel")->ActiveSelf());
    EXPECT_EQ(Interstitials(), interstitials + 1);
    ExpectRoundHandedBack();
    // 12 s outlasts the longest 10 s gap, so a voice still scheduled after the win would have
    // shown the timer by now.
    RunFor(12.0);
    EXPECT_FALSE(Find("Timer")->ActiveSelf()) << "no further voice after the win";
}

TEST_F(RoundTest, AnswersBetweenVoicesAreIgnoredUntilTheNextVoiceStarts) {
    Load();
    StartRound();
    engine::GameObject* voice = Current();
    manager->PlayerAnswered(voice);
    // The same object is answered twice in a row; the count staying at 1 shows that the second
    // call is dropped.
    manager->PlayerAnswered(voice);
    EXPECT_EQ(manager->correctAnswers, 1);
    // Between voices nothing is being sought: neither the answered object nor another counts.
    manager->PlayerAnswered(Stranger());
    EXPECT_EQ(manager->wrongAnswers, 0);
    WaitForNextVoice();
    manager->PlayerAnswered(Current());
    EXPECT_EQ(manager->correctAnswers, 2) << "the next voice is judged again";
}

// Two wrong answers, a correct one, then a third wrong one: the error count must survive the
// change of voice, so the text still reads 2/3 before the last mistake.
TEST_F(RoundTest, WrongAnswersAccumulateOverVoicesAndTheThirdLosesAtOnce) {
    Load();
    StartRound();
    manager->PlayerAnswered(Stranger());
    EXPECT_TRUE(Find("ErrorCross")->ActiveSelf());
    RunFor(2.1);
    EXPECT_FALSE(Find("ErrorCross")->ActiveSelf());
    manager->PlayerAnswered(Stranger());
    EXPECT_EQ(Find("Errors")->GetComponent<engine::Text>()->text(), "2/3");
    AnswerCorrectly();
    WaitForNextVoice();
    EXPECT_EQ(Find("Errors")->GetComponent<engine::Text>()->text(), "2/3");

    // Read before the losing answer, because the ad is expected with the lose panel about 3 s
    // later and not at the moment of the loss.
    const int interstitials = Interstitials();
    manager->PlayerAnswered(Stranger());
    EXPECT_EQ(manager->wrongAnswers, 3);
    EXPECT_FALSE(manager->isGameActive);
    EXPECT_TRUE(Find("Cutscene")->ActiveSelf());
    EXPECT_FALSE(Find("Player")->ActiveSelf());
    EXPECT_FALSE(Find("Crosshair")->ActiveSelf());
    EXPECT_FALSE(manager->currentAudioSource->IsPlaying());
    EXPECT_FALSE(Find("LosePanel")->ActiveSelf()) << "the lose panel waits 3 s";
    EXPECT_EQ(Interstitials(), interstitials);
    RunFor(3.1);
    EXPECT_TRUE(Find("LosePanel")->ActiveSelf());
    EXPECT_EQ(Interstitials(), interstitials + 1);
    ExpectRoundHandedBack();

    // The countdown runs on to 00:00 without a second loss.
    Find("LosePanel")->SetActive(false);
    // The panel was hidden by hand above so that a second loss would be visible. 60 s is enough
    // for what is left of this voice's minute, and the 4 s after it exceed the 3 s a lose panel
    // waits.
    RunFor(60.0);
    EXPECT_EQ(TimerText(), "00:00");
    RunFor(4.0);
    EXPECT_FALSE(Find("LosePanel")->ActiveSelf());
}

TEST_F(RoundTest, CountdownReadsOneMinuteThenHalfAtTheSecondClipThenZeroAndLoses) {
    Load();
    StartRound();
    EXPECT_EQ(TimerText(), "01:00");
    RunFor(1.0);
    EXPECT_EQ(TimerText(), "00:59");
    // With StartRound's 0.05 s, about 30.05 s of the minute have passed here, so the second clip
    // is already in place. The next 30 s bring it to about 60.05 s, just past zero.
    RunFor(29.0);
    EXPECT_EQ(TimerText(), "00:30");
    EXPECT_EQ(manager->currentAudioSource->Clip(), manager->secondClip);
    RunFor(30.0);
    EXPECT_EQ(TimerText(), "00:00");
    EXPECT_FALSE(manager->isGameActive);
    RunFor(3.1);
    EXPECT_TRUE(Find("LosePanel")->ActiveSelf());
}

TEST_F(RoundTest, ChildrenAppearWith25SecondsLeftAndACorrectAnswerHidesThem) {
    Load();
    StartRound();
    ASSERT_NE(Current(), nullptr);
    // The child is fetched while the voice is current and kept, so the check after the answer
    // looks at the same object whatever Current() then returns.
    engine::GameObject* eyes = &Current()->transform().GetChild(0)->gameObject();
    // 34.5 s plus the 0.05 s offset is just short of 35 s, the point where 25 of the 60 seconds
    // remain; one more second crosses it.
    RunFor(34.5);
    EXPECT_FALSE(eyes->ActiveSelf()) << "26 s left";
    RunFor(1.0);
    EXPECT_TRUE(eyes->ActiveSelf()) << "25 s left";
    AnswerCorrectly();
    EXPECT_FALSE(eyes->ActiveSelf());
}

TEST_F(RoundTest, WithoutSecondClipNothingChangesAt30Seconds) {
    Load(/*secondClip=*/false);
    StartRound();
    const auto clip = manager->currentAudioSource->Clip();
    // Without this check two null clips would compare equal below and the test would pass with
    // nothing playing.
    ASSERT_NE(clip, nullptr);
    RunFor(30.5);
    EXPECT_EQ(TimerText(), "00:30");
    EXPECT_EQ(manager->currentAudioSource->Clip(), clip);
}

TEST_F(RoundTest, PendingNextVoiceAfterTheRoundEndedDoesNothing) {
    Load();
    StartRound();
    AnswerCorrectly();
    // The correct answer has already scheduled the next voice, so clearing the flag now leaves
    // that pending step to find the round over. 11 s then covers the longest gap of 10 s.
    manager->isGameActive = false;  // as a win or a loss leaves it
    RunFor(11.0);
    EXPECT_FALSE(Find("Timer")->ActiveSelf());
    EXPECT_FALSE(manager->currentAudioSource->IsPlaying());
}

TEST_F(RoundTest, VoiceObjectsWithoutSourceStillRunTheCountdownToALoss) {
    Load(/*secondClip=*/true, /*sources=*/false);
    StartRound();
    // With no audio source on the objects there is no current voice to answer, so running out of
    // time is the ending tested here.
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(TimerText(), "01:00");
    RunFor(60.1);  // passes the second-clip step with no source to switch
    EXPECT_EQ(TimerText(), "00:00");
    EXPECT_FALSE(manager->isGameActive);
}

}  // namespace
