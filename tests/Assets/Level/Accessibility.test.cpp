// The level with the player's accessibility settings: captions and their timing against the
// voice clip, the voice's direction marker, lamps that fade instead of strobing, the progress
// count and the field of view. Each default leaves the level as it plays without settings.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Assets/Scripts/Captions.h"
#include "Assets/Scripts/ControlHint.h"
#include "Assets/Scripts/Door.h"
#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/LightSwitcher.h"
#include "Assets/Scripts/LocalizationService.h"
#include "Assets/Scripts/PauseGame.h"
#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDrawList.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

class AccessibilityTest : public grell::testing::LevelFixture {
protected:
    AccessibilityTest() { SettingsStore::Reload(); }
    ~AccessibilityTest() override { SettingsStore::Reload(); }

    void Use(const std::function<void(GameSettings&)>& edit) {
        GameSettings s = SettingsStore::Current();
        edit(s);
        SettingsStore::Set(s);
    }
    GameManager* LoadGane() {
        manager = LoadGaneLevel();
        captions = engine_->FindObjectOfType<Captions>();
        return manager;
    }
    // Starts the round and runs until the first voice plays.
    void StartRound() {
        manager->StartGame();
        for (int i = 0; i < 60 * 40 && !(manager->currentAudioSource && manager->currentAudioSource->IsPlaying()); ++i)
            Tick();
        ASSERT_TRUE(manager->currentAudioSource && manager->currentAudioSource->IsPlaying());
    }
    bool ShowsVoiceLine() const {
        return std::any_of(captions->Lines().begin(), captions->Lines().end(),
                           [](const std::string& line) { return line.rfind("Voice: ", 0) == 0; });
    }

    GameManager* manager = nullptr;
    Captions* captions = nullptr;
};

TEST_F(AccessibilityTest, TheVoiceCaptionShowsExactlyWhileItsClipPlays) {
    Use([](GameSettings& s) { s.captions = true; });
    ASSERT_NE(LoadGane(), nullptr);
    ASSERT_NE(captions, nullptr);
    StartRound();
    engine::AudioSource* voice = manager->currentAudioSource.Get();
    const float clipLength = voice->Clip()->Length();
    ASSERT_GT(clipLength, 0.5f);

    // Two plays of the voice: the caption comes and goes with the clip, within the frame the
    // audio engine takes to report the clip's end, and stays away during the 5 s pause.
    int plays = 0, framesShown = 0, mismatches = 0;
    bool wasShown = false;
    for (int frame = 0; frame < 60 * 20 && plays < 2; ++frame) {
        Tick();
        const bool playing = voice->IsPlaying();
        const bool shown = ShowsVoiceLine();
        if (shown != playing) ++mismatches;
        if (shown) ++framesShown;
        if (wasShown && !shown) ++plays;
        wasShown = shown;
    }
    EXPECT_LE(mismatches, 2 * plays);
    EXPECT_EQ(plays, 2);
    EXPECT_NEAR(static_cast<float>(framesShown) / 60.0f, 2.0f * clipLength, 3.0f / 60.0f);
    // Speaker and line, in the current language.
    for (int frame = 0; frame < 60 * 10 && !ShowsVoiceLine(); ++frame) Tick();
    ASSERT_TRUE(ShowsVoiceLine());
    EXPECT_EQ(captions->Lines().back(), "Voice: Find me... I am here.");
}

TEST_F(AccessibilityTest, ADoorSlamGetsAShortCaptionAndNothingIsCaptionedWithCaptionsOff) {
    ASSERT_NE(LoadGane(), nullptr);
    Tick();
    Door* door = manager->doors.front().Get();
    door->OpenDoor();
    Tick();
    EXPECT_TRUE(captions->Lines().empty());  // the default: no captions at all

    Use([](GameSettings& s) { s.captions = true; });
    door->OpenDoor();
    Tick();
    ASSERT_EQ(captions->Lines().size(), 1u);
    EXPECT_EQ(captions->Lines()[0], "[door slams]");
    RunFor(Captions::kEffectSeconds - 0.2);
    EXPECT_EQ(captions->Lines().size(), 1u);
    RunFor(0.4);
    EXPECT_TRUE(captions->Lines().empty());
}

// A sound device tells a source's position once per mixing period, and on a busy machine it
// lags the game's clock: from one frame to the next the position may stand still while the
// sound plays on. One swing is one caption however the position is reported; the creak of a
// door opening is told from the slam of one closing, and the same sound again keeps its one
// line for longer.
TEST_F(AccessibilityTest, ADoorSoundIsOneCaptionLineWhileItsPositionStandsStillAndWhenPlayedAgain) {
    Use([](GameSettings& s) { s.captions = true; });
    ASSERT_NE(LoadGane(), nullptr);
    Tick();
    Door* door = manager->doors.front().Get();
    engine::AudioSource* source = door->asource.Get();
    ASSERT_NE(source, nullptr);
    ASSERT_FALSE(door->open);
    door->OpenDoor();
    Tick();
    ASSERT_TRUE(source->IsPlaying());
    const std::vector<std::string> creak = {"[a door creaks open]"};
    EXPECT_EQ(captions->Lines(), creak);

    // Half a second in which the device reports a new position only every third frame.
    const engine::AudioVoiceId voice = source->Voice();
    float reported = source->Time();
    size_t mostLines = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        Tick();
        if (frame % 3 != 0) audioBackend().SetTime(voice, reported);
        reported = source->Time();
        mostLines = std::max(mostLines, captions->Lines().size());
    }
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(mostLines, 1u);

    // Closed while the creak is still captioned: both, oldest first. Opened again half a second
    // later: still two lines, the creak's lasting until the second creak's time is over.
    door->OpenDoor();
    Tick();
    const std::vector<std::string> both = {"[a door creaks open]", "[door slams]"};
    EXPECT_EQ(captions->Lines(), both);
    RunFor(0.5);
    door->OpenDoor();
    Tick();
    EXPECT_EQ(captions->Lines(), both);
    RunFor(Captions::kEffectSeconds - 0.2);
    EXPECT_EQ(captions->Lines(), creak);
    RunFor(0.4);
    EXPECT_TRUE(captions->Lines().empty());
}

// Nothing is heard while the pause menu is open (nor under a full-screen ad, which pauses the
// same way): the captions and the marker give way to it, and a slam's caption comes back for
// the rest of its time when the game goes on.
TEST_F(AccessibilityTest, CaptionsAndTheMarkerAreHiddenWhileThePauseMenuIsOpen) {
    Use([](GameSettings& s) {
        s.captions = true;
        s.voiceDirection = true;
    });
    ASSERT_NE(LoadGane(), nullptr);
    StartRound();
    PauseGame* pause = manager->pauseGame.Get();
    ASSERT_NE(pause, nullptr);
    Door* door = manager->doors.front().Get();
    door->OpenDoor();
    Tick();
    const std::string doorLine = door->open ? "[a door creaks open]" : "[door slams]";
    ASSERT_TRUE(captions->MarkerShown());
    ASSERT_TRUE(std::find(captions->Lines().begin(), captions->Lines().end(), doorLine) != captions->Lines().end());

    pause->PauseGameControl();
    ASSERT_TRUE(Find("PauseMenu")->ActiveSelf());
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Tick();
        ASSERT_TRUE(captions->Lines().empty()) << "frame " << frame << ": " << captions->Lines().front();
        ASSERT_FALSE(captions->MarkerShown()) << "frame " << frame;
    }

    pause->PauseGameControl();
    Tick();
    EXPECT_TRUE(captions->MarkerShown());
    EXPECT_TRUE(std::find(captions->Lines().begin(), captions->Lines().end(), doorLine) != captions->Lines().end());
}

TEST_F(AccessibilityTest, TheMarkerStandsAtTheScreenEdgeTowardsTheVoice) {
    struct Case {
        float bearing;
        glm::vec2 expected;  // fractions of a 1280x720 screen, origin top left
    };
    // Ahead stands below the timer at the top (see the next test), the rest at the edges.
    const Case cases[] = {{0, {0.5f, 0.14f}}, {90, {1.0f, 0.5f}}, {180, {0.5f, 1.0f}}, {-90, {0.0f, 0.5f}}};
    for (const Case& c : cases) {
        const glm::vec2 at = Captions::MarkerFor(c.bearing, 1280, 720);
        EXPECT_NEAR(at.x / 1280.0f, c.expected.x, 0.07f) << c.bearing;
        EXPECT_NEAR(at.y / 720.0f, c.expected.y, 0.07f) << c.bearing;
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, 1280.0f);
        EXPECT_GT(at.y, 0.0f);
        EXPECT_LT(at.y, 720.0f);
    }

    Use([](GameSettings& s) { s.voiceDirection = true; });
    ASSERT_NE(LoadGane(), nullptr);
    StartRound();
    Tick();
    ASSERT_TRUE(captions->MarkerShown());
    EXPECT_TRUE(captions->Lines().empty());  // the marker needs no captions
    // Turned to face the voice, the marker is at the top; turned away, at the bottom.
    engine::Transform& body = engine_->FindGameObject("Player")->transform();
    const glm::vec3 toVoice = manager->currentAudioSource->gameObject().transform().Position() - body.Position();
    const float yaw = glm::degrees(std::atan2(toVoice.x, toVoice.z));
    body.SetRotation(engine::Transform::FromEuler(glm::vec3(0, yaw, 0)));
    Tick();
    ASSERT_TRUE(captions->MarkerShown());
    EXPECT_LT(captions->MarkerPosition().y, 720.0f * 0.2f);
    body.SetRotation(engine::Transform::FromEuler(glm::vec3(0, yaw + 180.0f, 0)));
    Tick();
    ASSERT_TRUE(captions->MarkerShown());
    EXPECT_GT(captions->MarkerPosition().y, 720.0f * 0.8f);
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Played with the marker on, the voice straight ahead put the marker on the timer's digits at
// the top of the screen. Wherever the voice is, on a desktop window, a phone and a tablet, the
// marker keeps clear of the timer and of three lines of captions at the bottom.
TEST_F(AccessibilityTest, TheMarkerNeverCoversTheTimerOrTheCaptions) {
    Use([](GameSettings& s) {
        s.captions = true;
        s.voiceDirection = true;
    });
    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(2340, 1080), glm::ivec2(2048, 1536)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        engine::Screen::SetSize(screen.x, screen.y);
        ASSERT_NE(LoadGane(), nullptr);
        StartRound();
        Tick();
        engine::UIDrawList list;
        engine::Canvas::AppendDrawCommands(list, engine::Screen::Height());
        const auto timer = std::find_if(list.Commands().begin(), list.Commands().end(), [](const auto& c) {
            return c.kind == engine::UIDrawKind::Text && c.text == "01:00";
        });
        ASSERT_NE(timer, list.Commands().end()) << "the timer is drawn";
        ASSERT_LT(timer->rect.yMax(), static_cast<float>(screen.y) * 0.2f) << "at the top";
        const auto w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
        const float side = Captions::MarkerSide(w, h);
        for (int bearing = -180; bearing < 180; bearing += 5) {
            const glm::vec2 at = Captions::MarkerFor(static_cast<float>(bearing), w, h);
            const engine::Rect marker{at.x - side * 0.5f, at.y - side * 0.5f, side, side};
            EXPECT_FALSE(Overlap(marker, timer->rect)) << bearing << " degrees";
            for (std::size_t line = 0; line < 3; ++line)
                EXPECT_FALSE(Overlap(marker, Captions::LineBox(line, 3, w, h))) << bearing << " degrees, line " << line;
            EXPECT_GE(marker.x, 0.0f);
            EXPECT_LE(marker.xMax(), w);
            EXPECT_LE(marker.yMax(), h);
        }
        // And where it is drawn in the round, facing the voice.
        engine::Transform& body = engine_->FindGameObject("Player")->transform();
        const glm::vec3 toVoice = manager->currentAudioSource->gameObject().transform().Position() - body.Position();
        body.SetRotation(engine::Transform::FromEuler(glm::vec3(0, glm::degrees(std::atan2(toVoice.x, toVoice.z)), 0)));
        Tick();
        ASSERT_TRUE(captions->MarkerShown());
        const glm::vec2 at = captions->MarkerPosition();
        EXPECT_FALSE(Overlap({at.x - side * 0.5f, at.y - side * 0.5f, side, side}, timer->rect));
    }
    engine::Screen::SetSize(1280, 720);
}

// The effective light of every lamp, sampled each frame over a round of flicker: with reduce
// flicker on no lamp moves by more than the set fraction of its full intensity in one frame,
// while without it the strobe is a full step.
double LargestStepOverARound(GameManager& manager, int frames, double& lowestLevel, const std::function<void()>& tick) {
    std::map<LightSwitcher*, float> full, last;
    for (const auto& lamp : manager.lightSwitchers) {
        auto* light = lamp->light->GetComponent<engine::Light>();
        full[lamp.Get()] = light->intensity;
        last[lamp.Get()] = light->intensity;
    }
    double largest = 0.0;
    lowestLevel = 1.0;
    for (int frame = 0; frame < frames; ++frame) {
        tick();
        for (const auto& lamp : manager.lightSwitchers) {
            auto* light = lamp->light->GetComponent<engine::Light>();
            const float shown = lamp->light->ActiveInHierarchy() ? light->intensity : 0.0f;
            largest = std::max(largest, std::abs(shown - last[lamp.Get()]) / static_cast<double>(full[lamp.Get()]));
            lowestLevel = std::min(lowestLevel, static_cast<double>(shown / full[lamp.Get()]));
            last[lamp.Get()] = shown;
        }
    }
    return largest;
}

TEST_F(AccessibilityTest, WithReduceFlickerNoLampChangesByMoreThanTheSetFractionPerFrame) {
    Use([](GameSettings& s) { s.reduceFlicker = true; });
    ASSERT_NE(LoadGane(), nullptr);
    StartRound();
    double lowest = 1.0;
    const double largest = LargestStepOverARound(*manager, 60 * 55, lowest, [this] { Tick(); });
    EXPECT_LE(largest, LightSwitcher::kMaxStepPerFrame + 1e-4);
    EXPECT_LT(lowest, 0.6) << "the flicker dimmed no lamp at all in the round";
}

TEST_F(AccessibilityTest, WithoutReduceFlickerTheLampsStillSwitchAtOnce) {
    ASSERT_NE(LoadGane(), nullptr);
    StartRound();
    double lowest = 1.0;
    const double largest = LargestStepOverARound(*manager, 60 * 55, lowest, [this] { Tick(); });
    EXPECT_GE(largest, 0.99);
}

TEST_F(AccessibilityTest, ProgressShowsOnlyWithItsSettingAndTheFieldOfViewFollowsTheSetting) {
    ASSERT_NE(LoadGane(), nullptr);
    Tick();
    engine::GameObject* progress = Find("ProgressCount");
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->ActiveSelf());
    auto* camera = Find("PlayerCamera")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 65.0f);  // the level's own, by default

    Use([](GameSettings& s) {
        s.showProgress = true;
        s.fieldOfView = 90.0f;
    });
    Tick();
    EXPECT_TRUE(progress->ActiveSelf());
    EXPECT_EQ(progress->GetComponent<engine::Text>()->text(), "Found 0/5");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 90.0f);
    manager->correctAnswers = 2;
    Tick();
    EXPECT_EQ(progress->GetComponent<engine::Text>()->text(), "Found 2/5");
}

// The corner's hints tell the keys that do what they say: after the player rebinds an action
// in the settings, its hint names the key now bound, in the current language; the others, and
// every hint with the default bindings, read as shipped.
TEST_F(AccessibilityTest, TheCornerHintsNameTheKeysThePlayerBound) {
    ASSERT_NE(LoadGane(), nullptr);
    Tick();
    auto hint = [this](int i) { return Find("Hint" + std::to_string(i))->GetComponent<engine::Text>()->text(); };
    const std::vector<std::string> shipped = {"WASD - move", "E - interact", "F - flashlight",
                                              "Shift - run", "C - crouch",   "Esc - pause"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(hint(i), shipped[static_cast<size_t>(i)]);

    Use([](GameSettings& s) {
        s.bindings.SetKey(GameAction::Interact, engine::KeyCode::Q);
        s.bindings.SetKey(GameAction::Run, engine::KeyCode::RightShift);
        s.bindings.SetKey(GameAction::MoveForward, engine::KeyCode::I);
        s.bindings.SetKey(GameAction::MoveLeft, engine::KeyCode::J);
        s.bindings.SetKey(GameAction::MoveBack, engine::KeyCode::K);
        s.bindings.SetKey(GameAction::MoveRight, engine::KeyCode::L);
        s.bindings.SetKey(GameAction::Pause, engine::KeyCode::P);  // Escape still pauses
    });
    Tick();
    EXPECT_EQ(hint(0), "IJKL - move");
    EXPECT_EQ(hint(1), "Q - interact");
    EXPECT_EQ(hint(2), "F - flashlight");
    EXPECT_EQ(hint(3), "RightShift - run");
    EXPECT_EQ(hint(5), "Esc - pause");

    LocalizationService::Manager().SetCurrentLanguage("Russian");
    Tick();
    EXPECT_EQ(hint(1), "Q - взаимодействие");
    EXPECT_EQ(hint(2), "F - фонарик");
    LocalizationService::Manager().SetCurrentLanguage("English");

    Use([](GameSettings& s) { s.bindings = GameBindings::Defaults(); });
    Tick();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(hint(i), shipped[static_cast<size_t>(i)]);
}

TEST(ControlHintText, KeysReplaceTheTermsOwnOnlyWhenRebound) {
    GameBindings bound = GameBindings::Defaults();
    bound.SetKey(GameAction::Crouch, engine::KeyCode::None);
    bound.SetKey(GameAction::MoveForward, engine::KeyCode::UpArrow);
    struct Case {
        const char* translated;
        std::vector<GameAction> actions;
        const GameBindings& bindings;
        const char* expected;
    };
    const GameBindings defaults = GameBindings::Defaults();
    const Case cases[] = {
        {"C - crouch", {GameAction::Crouch}, defaults, "C - crouch"},
        {"C - crouch", {GameAction::Crouch}, bound, "- - crouch"},                // unbound: no key to tell
        {"C - ducken - tief", {GameAction::Crouch}, bound, "- - ducken - tief"},  // the first dash splits
        {"Ducken", {GameAction::Crouch}, bound, "Ducken"},                        // no key part to replace
        {"WASD - move",
         {GameAction::MoveForward, GameAction::MoveLeft, GameAction::MoveBack, GameAction::MoveRight},
         bound,
         "UpArrow/A/S/D - move"},
        {"F - flashlight", {GameAction::Flashlight}, bound, "F - flashlight"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlHint::Compose(c.translated, c.actions, c.bindings), c.expected) << c.translated;
}

// Every sound of the level plays through one of the four groups the volume settings set, all
// under Master, which the sound switch keeps to itself.
TEST_F(AccessibilityTest, EveryLevelSoundPlaysThroughAGroupTheVolumeSettingsSet) {
    ASSERT_NE(LoadGane(), nullptr);
    Tick(2);
    int sources = 0;
    for (engine::AudioSource* source : engine_->FindObjectsOfType<engine::AudioSource>(true)) {
        const std::string& group = source->OutputAudioMixerGroup();
        EXPECT_TRUE(group == "Audio/GameMixer/Voices" || group == "Audio/GameMixer/Effects" ||
                    group == "Audio/GameMixer/Music" || group == "Audio/GameMixer/Ambience")
            << source->gameObject().Path() << " plays through \"" << group << "\"";
        ++sources;
    }
    EXPECT_GT(sources, 10);
}

}  // namespace
