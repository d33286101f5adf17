#pragma once
// The built-in player of --autoplay. It plays as a person would, through the same paths:
// scene buttons are clicked with simulated mouse clicks through the EventSystem, walking is
// W/A/S/D and turning is mouse motion on the engine's scripted input, and voices are answered
// with E through PlayerRaycast. On a mobile device it plays as a phone player does instead:
// buttons are tapped, one finger drags the on-screen stick, another swipes the look zone on
// the right half of the screen, and voices are answered by tapping the use button. It only
// reads the game's state to decide what to do next.
//
// Flow: menu -> New Game -> start button -> prologue -> its button -> level -> StartGame ->
// the 30 s start delay -> for each voice: walk the AutoPlayWaypoint graph to it, look at it,
// answer it. After the round: "Autoplay: round won." or "Autoplay: round lost."; with rounds
// left it returns to the menu through the end panel, else it quits with exit code 0 when every
// round was won and 1 otherwise. A watchdog on unscaled time ends a run that stalls with exit
// code 1 and a one-line reason in the log.
//
// By ear (--autoplay=ear) it never asks the round which object speaks. It knows the house plan
// (the waypoint graph and the objects its view points look at), sees the screen (the countdown,
// the prompt under the view centre, the error count, the end panels) and hears the engine's own
// rendered mix (ListeningEar, fed from the loopback device). It hears nothing while its own
// steps sound. For each voice it stands still and listens; while words sound it turns towards
// the louder ear until both are level (weighing the words only, not the house between them),
// and a sound over too soon to be the voice (a door, a creak) is listened past. Each bearing,
// taken from different places, narrows down which object the voice comes from, and it walks
// the graph there between words. Where it hears nothing, it listens from the middle of the
// house first, then at each object in turn. At an object it looks at it until the prompt
// shows "Reply (E)" and answers only when the words there are loud and straight ahead;
// otherwise it takes a bearing from there and rules that object out. A
// wrong answer rules that object out for this voice and the search goes on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Assets/Scripts/AutoPlayWaypoint.h"
#include "Assets/Scripts/ListeningEar.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Input/KeyCode.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class ScriptedInput;
}  // namespace engine

class CameraController;
class GameManager;
class PlayerRaycast;

class AutoPlayer : public engine::Component {
public:
    AutoPlayer();
    ~AutoPlayer() override;

    int rounds = 1;
    // Unscaled seconds one round (menu to end panel) may take before the run is failed.
    float roundTimeLimit = 900.0f;
    // Unscaled seconds any single wait (a button, a scene, a voice reached) may take.
    float stepTimeLimit = 180.0f;
    // Switches the sound off with the menu's sound button before starting, as a player who
    // plays muted does (the switch outlives the new game's erasing of the saved preferences).
    bool soundOff = false;

    // Finds each voice by listening (--autoplay=ear) instead of asking the round which speaks.
    bool byEar = false;

    // Creates the player on an object kept across scene loads; the app calls it for --autoplay.
    static void InstallAutoPlayer(int rounds, bool byEar = false);

    void VisitFields(engine::FieldVisitor& visitor) override;

    bool Finished() const { return finished_; }
    int RoundsWon() const { return roundsWon_; }
    int RoundsPlayed() const { return roundsPlayed_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Play();
    engine::Routine PlayMenu();
    engine::Routine PlayPrologue();
    engine::Routine PlayLevel();
    engine::Routine SeekVoice(GameManager& manager, engine::GameObject& voice);
    engine::Routine SeekVoiceByEar(GameManager& manager);
    // The view (not ruled out) whose object best fits the bearings heard so far, or with none
    // heard the nearest to `here`; null when all are ruled out. `runnerUp` gets the next best
    // misfit (square metres; the nearest's distance when nothing was heard).
    AutoPlayWaypoint* BestFittingView(const std::vector<AutoPlayWaypoint*>& views,
                                      const std::vector<AutoPlayWaypoint*>& ruledOut, const glm::vec3& here,
                                      float& best, float& runnerUp) const;
    // While the voice speaks: turns towards it; true in `ahead` once a bearing was taken.
    engine::Routine FollowVoice(bool& bearingTaken, bool answerHere, bool& answered, bool& wrong, GameManager& manager);
    // Presses the use key (or taps the use button on mobile) at what is under the view centre.
    engine::Routine PressUse();
    // Looks around `centreYaw` (and down) until the prompt shows "Reply (E)"; holds the view there.
    engine::Routine ScanForPrompt(float centreYaw, bool& found);
    engine::Routine WalkTo(glm::vec3 point, float within);
    engine::Routine AimAt(glm::vec3 point);
    // Waits until `condition` holds; fails the run when `what` (followed by `detail`) takes
    // longer than stepTimeLimit. Both texts must outlive the wait (literals, or strings of the
    // calling routine).
    template <class Condition>
    engine::Routine WaitFor(Condition condition, std::string_view what, std::string_view detail = {});
    // Clicks the shown button whose onClick calls `operation` (waiting until one is shown).
    engine::Routine ClickButton(std::string operation);

    // True when the press went through the pointer path (the release is still to come).
    bool Click(engine::Button& button);
    // Ends the press Click started: the mouse button, or the tapping finger on mobile.
    void ReleaseClick();
    // Taps the shown button: down now, up a frame later.
    engine::Routine Tap(engine::Button& button);
    void Hold(bool& held, engine::KeyCode key, bool down);
    void ReleaseMovement();
    void Turn(float yawDegrees, float pitchDegrees);
    // Mobile: holds the stick pushed towards `direction` (x right, y forward, body-relative),
    // or lifts its finger for a zero direction.
    void Steer(glm::vec2 direction);
    // Mobile: the look finger's part of Turn, a drag of `pixels` this frame.
    void Swipe(glm::vec2 pixels);
    void LiftLookFinger();
    void ReleaseTouches();
    std::int64_t NewFinger() { return nextFinger_++; }
    void Finish(int exitCode, std::string_view line);
    // Names what the player does now, for the failure messages: `what`, then `name` and `rest`.
    // One buffer kept for it, so a stage allocates only when longer than every stage before.
    void SetStage(std::string_view what, std::string_view name = {}, std::string_view rest = {});
    void Fail(const std::string& reason);

    std::string stage_ = "starting";
    double roundStarted_ = 0.0;
    double stepStarted_ = 0.0;
    bool finished_ = false;
    int roundsPlayed_ = 0;
    int roundsWon_ = 0;
    bool forwardHeld_ = false;
    bool backHeld_ = false;
    bool leftHeld_ = false;
    bool mobile_ = false;
    // Touch ids are never reused: the look zone ignores a finger id it saw last frame.
    std::int64_t nextFinger_ = 1;
    std::optional<std::int64_t> stickFinger_, lookFinger_, tapFinger_;
    std::int64_t stickLanded_ = -1;  // frame the stick finger went down
    glm::vec2 stickCentre_{0.0f}, stickAt_{0.0f}, lookAt_{0.0f}, tapAt_{0.0f};
    // Where the stick rested when the level was first seen, in screen pixels: a player presses
    // there every time, so a stick that does not come back after a use is missed, as by a player.
    std::optional<glm::vec2> stickRest_;
    engine::Ref<AutoPlayWaypoint> lastWaypoint_;
    // The way to the next voice, and what finds it: both kept so that a new voice allocates
    // nothing once the level's graph has been searched.
    AutoPlayWaypoint::Search waypoints_;
    std::vector<AutoPlayWaypoint*> path_;
    // The buttons of the scene, looked through while a step waits for one to show.
    std::vector<engine::Button*> buttons_;
    // By ear: what it hears, and where it heard the voice from (eye, horizontal unit direction).
    std::unique_ptr<ListeningEar> ear_;
    struct Bearing {
        glm::vec3 from;
        glm::vec3 direction;
    };
    std::vector<Bearing> bearings_;
    // Where the body stood last frame and when it last moved (unscaled s): the ear is deaf to
    // voices while its own steps sound.
    glm::vec3 bodyWas_{0.0f};
    double movedAt_ = -1e300;
    static constexpr double kStepsFadeSeconds = 0.3;
    // WalkTo stops at the next waypoint after this unscaled time (the voice speaks again).
    double walkUntil_ = 1e300;
    engine::Ref<engine::AudioSource> traceVoice_;  // GRELL_EAR_TRACE only: for the log, never for play
    engine::Ref<PlayerRaycast> raycast_;
    engine::Ref<CameraController> look_;
    std::unique_ptr<engine::ScriptedInput> input_;
};
