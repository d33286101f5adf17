/*
 * Runs the game from the start panel to the win or lose panel as a set of coroutines. StartGame
 * leads to a round: a random voice object, its sound loop, a countdown, and lamps and doors that
 * act by themselves. PlayerAnswered counts a mistake or ends the round and schedules the next,
 * until enough right answers win; too many mistakes or a finished countdown lead to LoseSequence.
 * The routines share currentAudioSource and isGameActive, and the held handles let a new round
 * stop the routines of the last one.
 */
#include "Assets/Scripts/GameManager.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "Assets/AdController.h"
#include "Assets/Scripts/CameraController.h"
#include "Assets/Scripts/Door.h"
#include "Assets/Scripts/LightSwitcher.h"
#include "Assets/Scripts/LocalizedText.h"
#include "Assets/Scripts/PauseGame.h"
#include "Assets/Scripts/PlayerController.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"
#include "Packages/Outline/OutlineHighlight.h"
#include "Runtime/Master/VantorSDK.h"

namespace {

using dorvane::VantorGames::VantorSDK;

// Both parts are rounded down, so 90 gives "01:30" and 0.5 gives "00:00".
std::string TimerText(float timeLeft) {
    const int minutes = static_cast<int>(std::floor(timeLeft / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(timeLeft, 60.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

// The callback is empty: callers carry on at once and nothing here waits for the ad to end.
void RequestInterstitial() { VantorSDK::Ads()->InvokeInterstitial(std::function<void()>{}); }

}  // namespace

void GameManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("panelStartText", panelStartText);
    v.Field("playerController", playerController);
    v.Field("audioGrellObjects", audioGrellObjects);
    v.Field("lightSwitchers", lightSwitchers);
    v.Field("doors", doors);
    v.Field("currentAudioSource", currentAudioSource);
    v.Field("defaultClip", defaultClip);
    v.Field("secondClip", secondClip);
    v.Field("timerText", timerText);
    v.Field("imageTimer", imageTimer);
    v.Field("winPanel", winPanel);
    v.Field("losePanel", losePanel);
    v.Field("loseCutscene", loseCutscene);
    v.Field("correctAnswers", correctAnswers);
    v.Field("wrongAnswers", wrongAnswers);
    v.Field("isGameActive", isGameActive);
    v.Field("disableUIObjects", disableUIObjects);
    v.Field("errorText", errorText);
    v.Field("errorObject", errorObject);
    v.Field("cameraController", cameraController);
    v.Field("buttonReward", buttonReward);
    v.Field("cameraWin", cameraWin);
    v.Field("pauseGame", pauseGame);
}

void GameManager::Awake() {
    if (VantorSDK::Device()->IsMobile()) engine::QualitySettings::SetShadowsEnabled(false);
    if (panelStartText) panelStartText->SetActive(true);
    // The player must not move before the round starts.
    if (playerController) playerController->SetEnabled(false);
    // The end panels' texts register when first shown; make their room now.
    LocalizedText::ReserveForScene(engine::Engine::Current());
}

void GameManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Tab)) ShowRewardedVideo();
}

void GameManager::StartGame() { StartCoroutine(StartGameWithDelay(kStartDelay)); }

// Only passes the request to the AdController and grants nothing itself; without an instance it
// does nothing.
void GameManager::ShowRewardedVideo() {
    auto ads = AdController::Instance();
    if (ads) ads->showinters();
}

// False in the silent gap between two repeats, even for the current voice's object;
// CurrentVoiceObject still returns it then.
bool GameManager::IsCurrentSoundActive(const engine::GameObject* obj) const {
    return currentAudioSource && &currentAudioSource->gameObject() == obj && currentAudioSource->IsPlaying();
}

engine::GameObject* GameManager::CurrentVoiceObject() const {
    return currentAudioSource ? &currentAudioSource->gameObject() : nullptr;
}

engine::Routine GameManager::StartGameWithDelay(float delay) {
    if (panelStartText) panelStartText->SetActive(false);
    // Undoes the disabling in Awake, so the player can already walk during the delay.
    if (playerController) playerController->SetEnabled(true);
    if (cameraController) cameraController->SetEnabled(true);
    const bool mobile = VantorSDK::Device()->IsMobile();
    engine::Cursor::SetLockState(mobile ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
    correctAnswers = 0;
    {
        // The frames of the routines the round starts, made before the wait (never started)
        // and handed back to the engine's pool of frames just before the round takes them:
        // the round's first frame allocates nothing for them.
        engine::Routine roundFrames[] = {AudioLoopRoutine(), VoiceTimerRoutine(), LightSwitcherRoutine(), DoorRoutine(),
                                         NextAudioAfterDelay()};
        co_await engine::WaitForSeconds(delay);
    }

    // Must come before the routines start: the lamp and door loops run only while this is true and
    // would end at once.
    isGameActive = true;
    ShowWrongCount();
    StartRandomAudioLoop();
    StartRoundRoutines();
}

// Stops the earlier routines first, so two countdowns or two lamp loops never run side by side
// under these handles.
void GameManager::StartRoundRoutines() {
    StopHeld(voiceTimerRoutine);
    StopHeld(lightRoutine);
    StopHeld(doorRoutine);
    voiceTimerRoutine = StartCoroutine(VoiceTimerRoutine());
    lightRoutine = StartCoroutine(LightSwitcherRoutine());
    doorRoutine = StartCoroutine(DoorRoutine());
}

void GameManager::StartRandomAudioLoop() {
    StopHeld(audioRoutine);
    if (audioGrellObjects.empty()) return;
    // Has to happen before the new pick overwrites currentAudioSource, which still points to the
    // former voice.
    if (currentAudioSource) DisableOutlineOf(&currentAudioSource->gameObject());

    // Nothing excludes the former voice, so the same object may be chosen twice in a row.
    const int index = engine::Random::Range(0, static_cast<int>(audioGrellObjects.size()));
    engine::GameObject* chosen = audioGrellObjects[static_cast<std::size_t>(index)].Get();
    currentAudioSource = chosen ? chosen->GetComponent<engine::AudioSource>() : nullptr;
    // Opens the round for answers again after PlayerAnswered closed it.
    voiceAnswered_ = false;

    if (currentAudioSource) {
        currentAudioSource->SetClip(defaultClip);
        audioRoutine = StartCoroutine(AudioLoopRoutine());
    }
}

// Plays the clip, waits for its end, pauses five seconds and repeats. Each pass sets defaultClip
// again, so a switch to secondClip by VoiceTimerRoutine lasts no longer than the next pass.
engine::Routine GameManager::AudioLoopRoutine() {
    for (;;) {
        if (!currentAudioSource) co_return;  // the voice object was destroyed
        currentAudioSource->SetClip(defaultClip);
        currentAudioSource->Play();
        // The source is tested again inside the condition because it may be destroyed while
        // playing; the wait then ends and the next pass leaves the loop.
        co_await engine::WaitWhile([this] { return currentAudioSource && currentAudioSource->IsPlaying(); });
        co_await engine::WaitForSeconds(5.0f);
    }
}

engine::Routine GameManager::VoiceTimerRoutine() {
    float timeLeft = kVoiceTime;
    bool secondClipDone = false;
    bool childrenDone = false;
    if (timerText) timerText->gameObject().SetActive(true);
    if (imageTimer) imageTimer->SetActive(true);
    if (buttonReward) buttonReward->SetActive(true);

    for (;;) {
        if (!(timeLeft > 0.0f)) {
            if (timerText) timerText->SetText("00:00");
            // LoseSequence does not stop this countdown, so after a loss by wrong answers it can
            // still reach zero; the check keeps the sequence from starting twice.
            if (isGameActive) StartCoroutine(LoseSequence());
            co_return;
        }
        if (timerText) timerText->SetText(TimerText(timeLeft));

        // The condition stays true for all the remaining seconds; the flag makes the switch happen
        // once.
        if (!secondClipDone && timeLeft <= 30.0f) {
            // Without a current voice there is nothing to switch; the countdown still runs.
            if (secondClip && currentAudioSource) {
                currentAudioSource->SetClip(secondClip);
                currentAudioSource->Play();
            }
            secondClipDone = true;
        }
        // Here the voice is part of the condition, so without one the step is tried again each
        // second instead of being marked done.
        if (!childrenDone && timeLeft <= 25.0f && currentAudioSource) {
            SetVoiceChildrenActive(true);
            childrenDone = true;
        }

        co_await engine::WaitForSeconds(1.0f);
        timeLeft -= 1.0f;
    }
}

void GameManager::PlayerAnswered(engine::GameObject* answeredObject) {
    // Between a right answer and the next voice, answers count neither as right nor as wrong.
    if (!isGameActive || voiceAnswered_) return;
    // With no current voice, every answer is a wrong one.
    const bool correct = currentAudioSource && &currentAudioSource->gameObject() == answeredObject;

    if (!correct) {
        ++wrongAnswers;
        ShowWrongCount();
        if (errorObject) StartCoroutine(ShowErrorForSeconds(2.0f));
        // The count runs across voices: a right answer does not lower it.
        if (wrongAnswers >= kWrongAnswersToLose) StartCoroutine(LoseSequence());
        return;
    }

    voiceAnswered_ = true;
    DisableOutlineOf(answeredObject);
    if (buttonReward) buttonReward->SetActive(false);
    // The loop has to stop before the source does; otherwise it would take the silence for the
    // clip's end and play it again five seconds later.
    StopHeld(audioRoutine);
    if (currentAudioSource) currentAudioSource->Stop();
    // Left running, the countdown could reach zero and lose the game during the pause before the
    // next voice.
    StopHeld(voiceTimerRoutine);
    StopHeld(lightRoutine);
    StopHeld(doorRoutine);
    if (timerText) timerText->gameObject().SetActive(false);
    if (imageTimer) imageTimer->SetActive(false);
    SetVoiceChildrenActive(false);

    ++correctAnswers;
    if (correctAnswers < kAnswersToWin) {
        // Lamps and doors stay still until this routine starts the next round.
        StartCoroutine(NextAudioAfterDelay());
        return;
    }

    isGameActive = false;
    RequestInterstitial();
    if (winPanel) winPanel->SetActive(true);
    if (pauseGame) pauseGame->SetEnabled(false);
    FreeCursor();
    if (playerController) playerController->gameObject().SetActive(false);
    if (cameraWin) cameraWin->SetActive(true);
}

engine::Routine GameManager::LightSwitcherRoutine() {
    while (isGameActive) {
        co_await engine::WaitForSeconds(engine::Random::Range(1.0f, 5.0f));
        // The game may have ended during the wait, so the flag is read again before a lamp is
        // touched.
        if (!isGameActive) co_return;
        if (lightSwitchers.empty()) continue;
        const int index = engine::Random::Range(0, static_cast<int>(lightSwitchers.size()));
        // Held as a Ref and tested after each wait, since the lamp can be destroyed while the
        // routine sleeps.
        engine::Ref<LightSwitcher> lamp = lightSwitchers[static_cast<std::size_t>(index)];
        if (!lamp) continue;
        if (engine::Random::Value() > 0.5f) {
            const int blinks = engine::Random::Range(2, 5);
            for (int i = 0; i < blinks; ++i) {
                // The lamp may go with its object during the series; a blink ends as it began.
                if (lamp) lamp->SwitchLight();
                co_await engine::WaitForSeconds(0.2f);
                if (lamp) lamp->SwitchLight();
                co_await engine::WaitForSeconds(0.2f);
            }
        } else {
            // A single switch leaves the lamp changed, unlike the blink series above.
            lamp->SwitchLight();
        }
    }
}

engine::Routine GameManager::DoorRoutine() {
    while (isGameActive) {
        co_await engine::WaitForSeconds(engine::Random::Range(2.0f, 7.0f));
        if (!isGameActive) co_return;
        if (doors.empty()) continue;
        const int index = engine::Random::Range(0, static_cast<int>(doors.size()));
        engine::Ref<Door> door = doors[static_cast<std::size_t>(index)];
        if (!door) continue;
        if (engine::Random::Value() > 0.7f) {
            // Each swing toggles the door, so an even number returns it to its former state and an
            // odd one leaves it the other way.
            const int swings = engine::Random::Range(2, 4);
            for (int i = 0; i < swings; ++i) {
                if (door) door->OpenDoor();
                // At a smooth of 1 a hinged door covers about nine tenths of its turn in this time
                // before it reverses.
                co_await engine::WaitForSeconds(0.5f);
            }
        } else {
            door->OpenDoor();
        }
    }
}

engine::Routine GameManager::ShowErrorForSeconds(float seconds) {
    if (errorObject) errorObject->SetActive(true);
    co_await engine::WaitForSeconds(seconds);
    if (errorObject) errorObject->SetActive(false);
}

engine::Routine GameManager::LoseSequence() {
    // Set first, so that further answers are ignored and a waiting NextAudioAfterDelay starts no
    // new round.
    isGameActive = false;
    // Clearing the flag is not enough here: a blink or swing series under way does not read it and
    // would play on to its end.
    StopHeld(lightRoutine);
    StopHeld(doorRoutine);
    if (loseCutscene) loseCutscene->SetActive(true);
    if (playerController) playerController->gameObject().SetActive(false);
    for (const auto& object : disableUIObjects)
        if (object) object->SetActive(false);
    StopHeld(audioRoutine);
    if (currentAudioSource) currentAudioSource->Stop();
    SetVoiceChildrenActive(false);

    // Gives the cutscene three seconds before the ad request and the lose panel.
    co_await engine::WaitForSeconds(3.0f);

    RequestInterstitial();
    if (losePanel) losePanel->SetActive(true);
    if (pauseGame) pauseGame->SetEnabled(false);
    FreeCursor();
}

engine::Routine GameManager::NextAudioAfterDelay(std::optional<float> customDelay) {
    co_await engine::WaitForSeconds(customDelay ? *customDelay : engine::Random::Range(5.0f, 10.0f));
    // A game that ended during the pause must not get another round.
    if (!isGameActive) co_return;
    // The voice is chosen before the countdown starts, because VoiceTimerRoutine works on
    // currentAudioSource.
    StartRandomAudioLoop();
    StartRoundRoutines();
}

// Clears the handle as well, so a later call finds it empty and does not stop the same routine
// twice.
void GameManager::StopHeld(engine::RoutineHandle& handle) {
    if (handle) StopCoroutine(handle);
    handle = {};
}

// Acts on the direct children of the current voice, so it must run before another voice is picked;
// children already in the wanted state are skipped.
void GameManager::SetVoiceChildrenActive(bool active) {
    if (!currentAudioSource) return;
    for (engine::Transform* child : currentAudioSource->transform().Children())
        if (child->gameObject().ActiveSelf() != active) child->gameObject().SetActive(active);
}

void GameManager::ShowWrongCount() {
    // The "3" is fixed text, while the loss is decided by kWrongAnswersToLose; the two have to be
    // changed together.
    if (errorText) errorText->SetText(std::to_string(wrongAnswers) + "/3");
}

// Reverses the desktop lock set in StartGameWithDelay, so the end panels can be clicked.
void GameManager::FreeCursor() {
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
}

void GameManager::DisableOutlineOf(engine::GameObject* object) {
    if (!object) return;
    if (auto* highlight = object->GetComponent<outline::OutlineHighlight>()) highlight->SetEnabled(false);
}
