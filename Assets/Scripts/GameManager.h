#pragma once
// The round controller of the level: one voice object at a time plays a recorded voice, the
// player has 60 s to find it and answer; five correct answers win, a third wrong answer or an
// expired timer loses. Lamps flicker and doors swing at random while a voice is sought.
//
// Everything runs in routines on the engine's main thread; every wait is in game time, so the
// round freezes while the pause menu holds the time scale at 0. A round is never restarted
// within the scene: restarting reloads the scene.

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

class CameraController;
class Door;
class LightSwitcher;
class PauseGame;
class PlayerController;

class GameManager : public engine::Component {
public:
    // Scene links and state, by the names the scene file uses.
    engine::Ref<engine::GameObject> panelStartText;
    engine::Ref<PlayerController> playerController;
    // Each carries an AudioSource; its children stay inactive until 25 s of its voice are left.
    std::vector<engine::Ref<engine::GameObject>> audioGrellObjects;
    std::vector<engine::Ref<LightSwitcher>> lightSwitchers;
    std::vector<engine::Ref<Door>> doors;
    engine::Ref<engine::AudioSource> currentAudioSource;
    engine::RoutineHandle audioRoutine;
    std::shared_ptr<const engine::AudioClip> defaultClip;
    std::shared_ptr<const engine::AudioClip> secondClip;  // may be empty
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> imageTimer;
    engine::RoutineHandle voiceTimerRoutine;
    engine::RoutineHandle lightRoutine;
    engine::RoutineHandle doorRoutine;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> losePanel;
    engine::Ref<engine::GameObject> loseCutscene;  // may be empty
    int correctAnswers = 0;
    int wrongAnswers = 0;  // never reset within a scene
    bool isGameActive = false;
    std::vector<engine::Ref<engine::GameObject>> disableUIObjects;
    engine::Ref<engine::Text> errorText;          // may be empty
    engine::Ref<engine::GameObject> errorObject;  // may be empty
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::GameObject> buttonReward;  // may be empty
    engine::Ref<engine::GameObject> cameraWin;     // may be empty
    engine::Ref<PauseGame> pauseGame;

    static constexpr float kStartDelay = 30.0f;
    static constexpr int kAnswersToWin = 5;
    static constexpr int kWrongAnswersToLose = 3;
    static constexpr float kVoiceTime = 60.0f;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Bound to the start panel's button: the round begins after the 30 s start delay.
    void StartGame();
    // Tab key, or a scene button: an interstitial at once through the ad controller.
    void ShowRewardedVideo();
    // Called by PlayerRaycast when the player interacts with a voice object.
    void PlayerAnswered(engine::GameObject* answeredObject);
    // True exactly when the current voice source belongs to `obj` and is playing.
    bool IsCurrentSoundActive(const engine::GameObject* obj) const;
    // The object whose voice is sought now; null before the first voice.
    engine::GameObject* CurrentVoiceObject() const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine StartGameWithDelay(float delay);
    void StartRandomAudioLoop();
    void StartRoundRoutines();
    engine::Routine AudioLoopRoutine();
    engine::Routine VoiceTimerRoutine();
    engine::Routine LightSwitcherRoutine();
    engine::Routine DoorRoutine();
    engine::Routine ShowErrorForSeconds(float seconds);
    engine::Routine LoseSequence();
    engine::Routine NextAudioAfterDelay(std::optional<float> customDelay = std::nullopt);

    void StopHeld(engine::RoutineHandle& handle);
    void SetVoiceChildrenActive(bool active);
    void ShowWrongCount();
    void FreeCursor();
    void DisableOutlineOf(engine::GameObject* object);

    // Set by a correct answer, cleared when the next voice starts: until then the answered
    // object is still current, and answering it again must not count a second time.
    bool voiceAnswered_ = false;
};
