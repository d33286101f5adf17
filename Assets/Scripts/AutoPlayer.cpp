#include "Assets/Scripts/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "Assets/Scripts/AudioControl.h"
#include "Assets/Scripts/AutoPlayWaypoint.h"
#include "Assets/Scripts/CameraController.h"
#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Joystick.h"
#include "Assets/Scripts/LocalizationService.h"
#include "Assets/Scripts/PlayerController.h"
#include "Assets/Scripts/PlayerRaycast.h"
#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Packages/TouchControls/InputFacade.h"
#include "Runtime/Master/VantorSDK.h"

namespace {

using engine::KeyCode;

double Now() { return engine::Time::UnscaledTime(); }

const std::string& Scene() { return engine::Engine::Current().ActiveSceneName(); }

float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees - 180.0f;
}

// Yaw of a direction about world up: 0 along +z, positive turning right (towards +x).
float YawOf(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

bool CallsOperation(engine::Button& button, const std::string& operation) {
    for (const auto& call : button.OnClick().Calls())
        if (call.operation == operation) return true;
    return false;
}

// `buttons` is the caller's list to look through them with (kept, so looking allocates nothing).
engine::Button* ShownButton(const std::string& operation, std::vector<engine::Button*>& buttons) {
    engine::Engine::Current().FindObjectsOfType(buttons);
    for (engine::Button* button : buttons)
        if (button->Interactable() && CallsOperation(*button, operation)) return button;
    return nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

// False while a full-screen ad has turned the scene's event systems off: a finger on a button
// then taps nothing. A scene without any has its buttons pressed without a pointer instead.
bool ScreenTakesTaps() {
    const engine::Engine& running = engine::Engine::Current();
    return running.FindObjectOfType<engine::EventSystem>() || !running.FindObjectOfType<engine::EventSystem>(true);
}

// The view turns this many degrees per frame at most, so the look turns smoothly.
constexpr float kMaxTurnPerFrame = 12.0f;
// Within this much of the heading it walks; further off it stops and turns first.
constexpr float kWalkCone = 25.0f;
// A swiping finger moves this many pixels per frame at most.
constexpr float kMaxSwipePerFrame = 250.0f;
// The stick is pushed past its rim, so its value is the full, unit-length direction.
constexpr float kStickPush = 1.5f;

// Where the look finger lands and swipes, as fractions of the screen (y up): inside the look
// zone's right half, clear of the use, flashlight and pause buttons.
constexpr float kLookZoneLeft = 0.55f, kLookZoneRight = 0.95f;
constexpr float kLookZoneBottom = 0.40f, kLookZoneTop = 0.75f;

engine::Rect LookZone() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    return engine::Rect{width * kLookZoneLeft, height * kLookZoneBottom, width * (kLookZoneRight - kLookZoneLeft),
                        height * (kLookZoneTop - kLookZoneBottom)};
}

// The movement stick's own rectangle, while the stick shows.
const engine::RectTransform* StickRect(const CameraController* look) {
    const PlayerController* player = look ? look->playerController.Get() : nullptr;
    const Joystick* stick = player ? player->movementJoystick.Get() : nullptr;
    if (!stick || !stick->gameObject().ActiveInHierarchy()) return nullptr;
    return stick->background.Get();
}

}  // namespace

AutoPlayer::AutoPlayer() {
    // Room for the longest stage, "walking to " and an object's name and more, from the start.
    stage_.reserve(160);
}
AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::InstallAutoPlayer(int rounds, bool byEar) {
    engine::GameObject* object = engine::GameObject::Create("AutoPlayer");
    engine::GameObject::DontDestroyOnLoad(object);
    AutoPlayer* player = object->AddComponent<AutoPlayer>();
    player->rounds = std::max(1, rounds);
    player->byEar = byEar;
}

void AutoPlayer::VisitFields(engine::FieldVisitor& v) {
    v.Field("rounds", rounds);
    v.Field("roundTimeLimit", roundTimeLimit);
    v.Field("stepTimeLimit", stepTimeLimit);
    v.Field("byEar", byEar);
    v.Field("soundOff", soundOff);
}

void AutoPlayer::Start() {
    input_ = std::make_unique<engine::ScriptedInput>(engine::InputState::Current());
    mobile_ = dorvane::VantorGames::VantorSDK::Device()->IsMobile();
    roundStarted_ = Now();
    StartCoroutine(Play());
}

void AutoPlayer::Update() {
    if (finished_) return;
    if (byEar) {
        // What the device rendered last frame: the ear hears nothing else.
        if (auto* loopback = dynamic_cast<engine::LoopbackAudioBackend*>(engine::AudioBackend::Current())) {
            if (!ear_) ear_ = std::make_unique<ListeningEar>(loopback->Frequency());
            ear_->Hear(loopback->LastRendered());
            // Its own steps drown every voice: what it heard while walking, and for the last
            // step's sound after, tells it nothing, and what comes after starts afresh.
            if (look_ && look_->playerBody) {
                const glm::vec3 at = look_->playerBody->transform().Position();
                if (HorizontalDistance(at, bodyWas_) > 0.004f) movedAt_ = Now();
                bodyWas_ = at;
                if (Now() - movedAt_ < kStepsFadeSeconds) {
                    ear_->Restart();
                    ear_->ForgetQuiet();
                }
            }
            static const bool trace = std::getenv("GRELL_EAR_TRACE") != nullptr;
            if (trace && engine::Time::FrameCount() % 10 == 0)
                engine::Log::Info("ear t=" + std::to_string(engine::Time::UnscaledTime()) + " level " +
                                  std::to_string(ear_->LevelDb()) + " floor " + std::to_string(ear_->FloorDb()) +
                                  " balance " + std::to_string(ear_->BalanceDb()) +
                                  (ear_->Speaking() ? " SPEAKING " : " ") + stage_ +
                                  (traceVoice_ ? " occl " + std::to_string(traceVoice_->Occlusion().gain) + "/" +
                                                     std::to_string(traceVoice_->Occlusion().gainHF) +
                                                     (traceVoice_->IsPlaying() ? " PLAYING" : "")
                                               : std::string()));
        }
    }
    if (Now() - roundStarted_ > roundTimeLimit)
        Fail("round " + std::to_string(roundsPlayed_ + 1) + " took longer than " +
             std::to_string(static_cast<int>(roundTimeLimit)) + " s (stage: " + stage_ + ")");
}

engine::Routine AutoPlayer::Play() {
    engine::Log::Info("Autoplay: playing " + std::to_string(rounds) + " round(s).");
    while (!finished_) {
        // A copy: the active scene's name changes while the steps below run.
        const std::string scene = Scene();  // NOLINT(performance-unnecessary-copy-initialization)
        if (scene == "Menu")
            co_await PlayMenu();
        else if (scene == "Prologue")
            co_await PlayPrologue();
        else if (scene == "Gane")
            co_await PlayLevel();
        else
            Fail("no autoplay steps for scene \"" + scene + "\"");
    }
}

engine::Routine AutoPlayer::PlayMenu() {
    SetStage("menu");
    if (soundOff && AudioControl::StoredSoundOn(true)) co_await ClickButton("ToggleSound");
    co_await ClickButton("StartLoading");
    co_await ClickButton("LoadLevel1");
    co_await WaitFor([] { return Scene() != "Menu"; }, "leaving the menu");
}

engine::Routine AutoPlayer::PlayPrologue() {
    SetStage("prologue");
    co_await ClickButton("StartLevel");
    co_await WaitFor([] { return Scene() != "Prologue"; }, "leaving the prologue");
}

engine::Routine AutoPlayer::PlayLevel() {
    SetStage("level start");
    co_await ClickButton("StartGame");
    if (finished_) co_return;

    engine::Ref<GameManager> manager = engine::Engine::Current().FindObjectOfType<GameManager>();
    raycast_ = engine::Engine::Current().FindObjectOfType<PlayerRaycast>();
    look_ = engine::Engine::Current().FindObjectOfType<CameraController>(true);
    if (!manager || !raycast_ || !look_) {
        Fail("the level has no GameManager, PlayerRaycast or CameraController");
        co_return;
    }
    lastWaypoint_ = waypoints_.Nearest(raycast_->transform().Position());
    waypoints_.Prepare(path_);
    // The frames of the routines a voice runs, made now (never started: the object passed is
    // not looked at) and handed back to the engine's pool of frames just before the first
    // voice takes them, so that its frame allocates nothing for them.
    engine::Routine voiceFrames[] = {SeekVoice(*manager, manager->gameObject()), WalkTo(glm::vec3(0.0f), 0.0f),
                                     AimAt(glm::vec3(0.0f))};
    stickRest_.reset();
    if (const engine::RectTransform* stick = StickRect(look_.Get())) stickRest_ = stick->WorldBounds().center();

    auto roundOver = [manager] { return !manager || Shown(manager->winPanel) || Shown(manager->losePanel); };
    // A new voice is sought once its countdown shows. By ear only the screen tells.
    const bool ear = byEar;
    auto voiceRunning = [manager, ear] {
        if (ear)
            return manager && manager->timerText && manager->timerText->gameObject().ActiveInHierarchy() &&
                   !Shown(manager->loseCutscene);
        return manager && manager->isGameActive && manager->CurrentVoiceObject() && manager->timerText &&
               manager->timerText->gameObject().ActiveInHierarchy();
    };
    if (byEar && !dynamic_cast<engine::LoopbackAudioBackend*>(engine::AudioBackend::Current())) {
        Fail("playing by ear needs the rendered mix (a loopback audio device)");
        co_return;
    }

    while (!finished_) {
        SetStage("waiting for a voice");
        // Generous: the 30 s start delay, or the 5-10 s between voices, plus a 3 s lose delay.
        co_await WaitFor([&] { return roundOver() || voiceRunning(); }, "the next voice or the end of the round");
        if (finished_ || !manager) co_return;
        if (roundOver() && !voiceRunning()) break;
        if (byEar) {
            if (Shown(manager->loseCutscene)) {
                co_await WaitFor(roundOver, "the lose panel");
                break;
            }
            for (engine::Routine& frame : voiceFrames) frame = engine::Routine();  // its walks take them
            co_await SeekVoiceByEar(*manager);
            continue;
        }
        if (!manager->isGameActive) {
            // Lost while a voice ran: the lose panel follows 3 s later.
            co_await WaitFor(roundOver, "the lose panel");
            break;
        }
        engine::Ref<engine::GameObject> voice = manager->CurrentVoiceObject();
        for (engine::Routine& frame : voiceFrames) frame = engine::Routine();
        co_await SeekVoice(*manager, *voice);
    }
    if (finished_ || !manager) co_return;
    ReleaseMovement();
    ReleaseTouches();

    ++roundsPlayed_;
    const bool won = Shown(manager->winPanel);
    if (won) ++roundsWon_;
    engine::Log::Info(won ? "Autoplay: round won." : "Autoplay: round lost.");
    if (roundsPlayed_ >= rounds) {
        // Into a buffer of its own: the round's last frame allocates nothing for it either.
        char line[64];
        const int length =
            std::snprintf(line, sizeof line, "Autoplay: %d of %d round(s) won.", roundsWon_, roundsPlayed_);
        Finish(
            roundsWon_ == roundsPlayed_ ? 0 : 1,
            std::string_view(line, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof line) - 1))));
        co_return;
    }
    SetStage("back to the menu");
    roundStarted_ = Now();
    co_await ClickButton("ExitGame");
    co_await WaitFor([] { return Scene() == "Menu"; }, "the menu after the round");
}

engine::Routine AutoPlayer::SeekVoice(GameManager& manager, engine::GameObject& voiceObject) {
    engine::Ref<engine::GameObject> voice(&voiceObject);
    engine::Ref<GameManager> round(&manager);
    const int answered = manager.correctAnswers;
    const int wrong = manager.wrongAnswers;
    auto stillSought = [&] { return voice && round && round->isGameActive && round->correctAnswers == answered; };

    SetStage("walking to ", voice->Name());
    if (!lastWaypoint_) lastWaypoint_ = waypoints_.Nearest(raycast_->transform().Position());
    path_.clear();
    if (lastWaypoint_) waypoints_.PathTo(*lastWaypoint_, *voice, path_);
    if (path_.empty()) {
        Fail("no waypoint path to " + voice->Path());
        co_return;
    }
    // By index: nothing else searches while this walk goes on, but the list is the player's.
    for (std::size_t step = 0; step < path_.size(); ++step) {
        engine::Ref<AutoPlayWaypoint> waypoint(path_[step]);
        co_await WalkTo(waypoint->transform().Position(), 0.35f);
        if (finished_ || !stillSought()) co_return;
        lastWaypoint_ = waypoint;
    }

    SetStage("answering ", voice->Name());
    stepStarted_ = Now();
    while (stillSought() && !finished_) {
        if (Now() - stepStarted_ > 20.0) {
            Fail("could not answer " + voice->Path() + " from its waypoint");
            co_return;
        }
        co_await AimAt(voice->transform().Position());
        if (finished_ || !stillSought()) co_return;
        if (raycast_->FindTarget() == voice.Get()) {
            if (mobile_) {
                // The use button shows a frame after the target comes into view, and an ad
                // may cover the screen for a while.
                engine::Button* use = raycast_->useButton.Get();
                if (!use || !use->gameObject().ActiveInHierarchy() || !use->Interactable() || !ScreenTakesTaps()) {
                    co_await engine::NextFrame{};
                    continue;
                }
                LiftLookFinger();
                co_await Tap(*use);
                // The click lands with the lift, a frame after the tap's release was queued.
                co_await engine::NextFrame{};
            } else {
                input_->Tap(KeyCode::E);
                co_await engine::NextFrame{};
                co_await engine::NextFrame{};
            }
            if (round && round->wrongAnswers != wrong) {
                Fail("the answer to " + voice->Path() + " was judged wrong");
                co_return;
            }
            continue;
        }
        // Out of reach or hidden from here: step towards it and look again.
        const glm::vec3 target = voice->transform().Position();
        if (HorizontalDistance(raycast_->transform().Position(), target) > 1.2f)
            co_await WalkTo(target, 1.2f);
        else
            // Near, aimed, yet not in sight: without a frame between tries this loop never
            // yields, the clock never moves and the 20 s limit above never runs out.
            co_await engine::NextFrame{};
    }
}

namespace {
// Both ears within this much count as level.
constexpr float kLevelEarsDb = 0.8f;
// Frames after a turn before the ear's window (0.2 s) holds only sound heard from there.
constexpr int kSettleFrames = 14;
// What a voice at the side differs by between the ears, through the HRTF, dB: about 6.5 far
// off, more up close; each turn goes part of the way it suggests, so a near voice is not
// overshot.
constexpr float kSideDb = 9.0f;
constexpr float kTurnShare = 0.7f;
// Square metres by which the best fitting object must beat the next for the walk not to stop.
constexpr float kSureMisfit = 6.0f;
// The turn that tells ahead from behind, degrees.
constexpr float kCheckTurn = 25.0f;
// At an object, a voice heard further off it than this comes from elsewhere, degrees.
constexpr float kOffObjectDegrees = 40.0f;
// The loud frames of words heard from one facing before the ears are read.
constexpr int kWordsFrames = 9;
// How long a sound must go on to be the voice, s (its words last about 2.5 s; a door 1.2 s).
constexpr double kVoiceSeconds = 2.0;
// Facing the object that speaks, from its view point: its words have gone on this long before
// they are weighed, s; the ears are then within this much, dB, and the words peak above this
// level, dB full scale (a voice a couple of metres off in the open; through a wall it is
// 20 dB lower).
constexpr double kSureVoiceSeconds = 0.8;
constexpr float kFacingItDb = 3.0f;
constexpr float kNearVoiceDb = -40.0f;
// Turns of the voice it follows from one place before it gives up on a bearing there.
constexpr int kTurnsForABearing = 2;
// Loud words straight ahead are weighed over this many frames at least.
constexpr int kFewWordsFrames = 5;
// A difference between the ears that only a voice well off to one side makes, dB.
constexpr float kClearlySideDb = 2.0f;

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f, 0.0f, 1.0f);
}

// How badly a place fits the bearings: for each, how far the place lies off the line heard
// along (a place behind the listener fits worst).
float Misfit(const glm::vec3& place, const std::vector<glm::vec3>& froms, const std::vector<glm::vec3>& directions) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < froms.size(); ++i) {
        const glm::vec3 to = glm::vec3(place.x - froms[i].x, 0.0f, place.z - froms[i].z);
        const float along = glm::dot(to, directions[i]);
        const float off = glm::length(to - directions[i] * along);
        const float miss = along > 0.0f ? off : glm::length(to) + 10.0f;
        sum += miss * miss;
    }
    return sum;
}

std::string ReplyPrompt() { return LocalizationService::Manager().GetTranslation("Reply (E)", true, 0, true, false); }
}  // namespace

engine::Routine AutoPlayer::PressUse() {
    if (mobile_) {
        engine::Button* use = raycast_->useButton.Get();
        if (!use || !use->gameObject().ActiveInHierarchy() || !use->Interactable() || !ScreenTakesTaps()) co_return;
        LiftLookFinger();
        co_await Tap(*use);
        co_await engine::NextFrame{};
    } else {
        input_->Tap(KeyCode::E);
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
}

engine::Routine AutoPlayer::FollowVoice(bool& bearingTaken, bool answerHere, bool& answered, bool& wrong,
                                        GameManager& manager) {
    engine::Ref<GameManager> round(&manager);
    auto timerShown = [&] { return round && round->timerText && round->timerText->gameObject().ActiveInHierarchy(); };
    auto errors = [&] { return round && round->errorText ? round->errorText->text() : std::string(); };
    auto speaking = [&] { return !finished_ && ear_->Speaking() && timerShown(); };
    auto yaw = [&] { return YawOf(look_->playerBody->transform().Forward()); };
    float pitch = 0.0f;  // the view's tilt while looking for the prompt, degrees down
    // Turns the body by `degrees` (positive right), then lets the ear hear from there.
    auto turnBy = [&](float degrees) -> engine::Routine {
        const float target = yaw() + degrees;
        for (int frame = 0; frame < 40 && speaking(); ++frame) {
            const float error = WrapDegrees(target - yaw());
            if (std::abs(error) < 1.0f && std::abs(pitch - look_->xRotation) < 1.0f) break;
            Turn(error, pitch - look_->xRotation);
            co_await engine::NextFrame{};
        }
        for (int frame = 0; frame < kSettleFrames && speaking(); ++frame) co_await engine::NextFrame{};
    };
    // Between words the ears hear the room ring and the house: hear the words themselves from
    // where it faces now.
    auto untilLoud = [&]() -> engine::Routine {
        ear_->BeginBalance();
        for (int frame = 0; frame < 120 && speaking() && ear_->WordsFrames() < kWordsFrames; ++frame)
            co_await engine::NextFrame{};
    };
    const std::string reply = ReplyPrompt();
    bool ahead = false;
    // Heard ahead from this very spot before: face that way at once.
    const glm::vec3 here = raycast_->playerCamera->transform().Position();
    for (auto it = bearings_.rbegin(); it != bearings_.rend(); ++it) {
        if (HorizontalDistance(it->from, here) < 0.5f) {
            co_await turnBy(WrapDegrees(YawOf(it->direction) - yaw()));
            ahead = true;
            break;
        }
    }
    int steps = 0;
    // Turning towards the clearly louder ear brings a voice round to the front, never the back
    // (behind is where it only balances): after such a turn level ears mean ahead.
    bool turnedToIt = false;
    while (speaking() && steps++ < 24) {
        co_await untilLoud();
        if (!speaking() || ear_->WordsFrames() < kWordsFrames) break;
        const float balance = ear_->WordsBalanceDb();
        if (std::getenv("GRELL_EAR_TRACE"))
            engine::Log::Info("ear trace: yaw " + std::to_string(yaw()) + " balance " + std::to_string(balance) +
                              " level " + std::to_string(ear_->LevelDb()) + (ahead ? " ahead" : ""));
        if (std::abs(balance) >= kLevelEarsDb) {
            // Towards the louder ear, by as far as the difference says (a voice at the side
            // differs by about 6.5 dB through the HRTF, less in a room that rings).
            const float side = std::asin(std::clamp(std::abs(balance) / kSideDb, 0.0f, 1.0f));
            const float degrees = std::max(glm::degrees(side) * kTurnShare, 3.0f);
            co_await turnBy(balance > 0.0f ? -degrees : degrees);
            if (std::abs(balance) >= kClearlySideDb) turnedToIt = true;
            continue;
        }
        if (turnedToIt) ahead = true;
        if (!ahead) {
            // Level ears: ahead or right behind. A small turn right puts a voice ahead in the
            // left ear and one behind in the right.
            co_await turnBy(kCheckTurn);
            co_await untilLoud();
            if (!speaking() || ear_->WordsFrames() < kWordsFrames) break;
            const float check = ear_->WordsBalanceDb();
            if (check > 0.4f) {
                ahead = true;
                co_await turnBy(-kCheckTurn);
            } else if (check < -0.4f) {
                co_await turnBy(180.0f - kCheckTurn);
            }
            continue;
        }
        // Ahead, both ears level: a bearing.
        const engine::Transform& eye = raycast_->playerCamera->transform();
        const Bearing bearing{eye.Position(), Flat(look_->playerBody->transform().Forward())};
        if (!bearingTaken)
            bearings_.push_back(bearing);
        else
            bearings_.back() = bearing;
        bearingTaken = true;
        if (answerHere) co_return;  // the caller looks for the prompt now
        co_await engine::NextFrame{};
    }
    (void)answered;
    (void)wrong;
    (void)errors;
}

engine::Routine AutoPlayer::ScanForPrompt(float centreYaw, bool& found) {
    // Around the heard direction, rows from level to well down: what a voice sits on (a table,
    // a shelf) is below the eyes, and the ear is good to a few degrees only, less in a room
    // that rings.
    const std::string reply = ReplyPrompt();
    auto yaw = [&] { return YawOf(look_->playerBody->transform().Forward()); };
    found = false;
    static constexpr float kOffsets[] = {0.0f, -10.0f, 10.0f, -20.0f, 20.0f, -30.0f, 30.0f};
    // Bounded: a view that no longer turns (the round ended and took the player away) ends it.
    int frames = 0;
    for (float offset : kOffsets) {
        for (float pitch = 4.0f; pitch <= 50.0f && !finished_ && ++frames < 600;) {
            if (!look_ || !look_->IsActiveAndEnabled()) co_return;
            if (raycast_->interactText && raycast_->interactText->text() == reply) {
                found = true;
                co_return;
            }
            const float yawError = WrapDegrees(centreYaw + offset - yaw());
            if (std::abs(pitch - look_->xRotation) < 1.0f && std::abs(yawError) < 2.0f) pitch += 2.5f;
            Turn(yawError, pitch - look_->xRotation);
            co_await engine::NextFrame{};
        }
    }
}

AutoPlayWaypoint* AutoPlayer::BestFittingView(const std::vector<AutoPlayWaypoint*>& views,
                                              const std::vector<AutoPlayWaypoint*>& ruledOut, const glm::vec3& here,
                                              float& best, float& runnerUp) const {
    std::vector<glm::vec3> froms, directions;
    for (const Bearing& b : bearings_) {
        froms.push_back(b.from);
        directions.push_back(b.direction);
    }
    AutoPlayWaypoint* fittest = nullptr;
    best = runnerUp = 1e30f;
    for (AutoPlayWaypoint* view : views) {
        if (std::find(ruledOut.begin(), ruledOut.end(), view) != ruledOut.end()) continue;
        const float fit = froms.empty() ? HorizontalDistance(here, view->transform().Position())
                                        : Misfit(view->voice->transform().Position(), froms, directions);
        if (fit < best) {
            runnerUp = best;
            best = fit;
            fittest = view;
        } else if (fit < runnerUp) {
            runnerUp = fit;
        }
    }
    return fittest;
}

engine::Routine AutoPlayer::SeekVoiceByEar(GameManager& manager) {
    engine::Ref<GameManager> round(&manager);
    auto timerShown = [&] { return round && round->timerText && round->timerText->gameObject().ActiveInHierarchy(); };
    auto over = [&] {
        return !round || Shown(round->winPanel) || Shown(round->losePanel) || Shown(round->loseCutscene);
    };
    while (!ear_ && !finished_) co_await engine::NextFrame{};
    // Tracing only, for whoever reads the log afterwards: the player itself never looks.
    if (std::getenv("GRELL_EAR_TRACE") && manager.CurrentVoiceObject()) {
        engine::Log::Info("ear trace: the voice is " + manager.CurrentVoiceObject()->Name());
        traceVoice_ = manager.CurrentVoiceObject()->GetComponent<engine::AudioSource>();
    }
    bearings_.clear();
    std::vector<AutoPlayWaypoint*> ruledOut;
    std::vector<AutoPlayWaypoint*> views;
    for (AutoPlayWaypoint* point : engine::Engine::Current().FindObjectsOfType<AutoPlayWaypoint>())
        if (point->voice) views.push_back(point);
    if (views.empty()) {
        Fail("the waypoint graph names no objects to look at");
        co_return;
    }
    // Where the whole house can be heard: the view point nearest to every object at once (in
    // "Gane" the hall's middle, one wall or door from every room). A voice not heard where it
    // stands is listened for there first.
    AutoPlayWaypoint* post = nullptr;
    float postSpread = 1e30f;
    for (AutoPlayWaypoint* view : views) {
        float spread = 0.0f;
        for (AutoPlayWaypoint* other : views)
            spread += HorizontalDistance(view->transform().Position(), other->voice->transform().Position());
        if (spread < postSpread) {
            postSpread = spread;
            post = view;
        }
    }
    bool heardNothing = false, postTried = false, listenedAtPost = false;
    ReleaseMovement();
    int failedAims = 0;
    engine::Ref<AutoPlayWaypoint> aimedAt;
    while (!finished_ && timerShown() && !over()) {
        // The best fit for what was heard so far; with nothing heard, the nearest.
        const glm::vec3 here = look_->playerBody->transform().Position();
        float best = 0.0f, secondBest = 0.0f;
        AutoPlayWaypoint* target = BestFittingView(views, ruledOut, here, best, secondBest);
        if (!target) {
            ruledOut.clear();  // every object was tried: start over
            continue;
        }
        if (bearings_.empty() && heardNothing && !postTried && post &&
            HorizontalDistance(here, post->transform().Position()) > 1.0f) {
            postTried = true;
            SetStage("walking to listen in the middle of the house");
            if (!lastWaypoint_) lastWaypoint_ = waypoints_.Nearest(here);
            path_.clear();
            if (lastWaypoint_) waypoints_.PathTo(*lastWaypoint_, *post->voice, path_);
            for (std::size_t step = 0; step < path_.size(); ++step) {
                engine::Ref<AutoPlayWaypoint> waypoint(path_[step]);
                co_await WalkTo(waypoint->transform().Position(), 0.35f);
                if (finished_ || !timerShown() || over()) break;
                lastWaypoint_ = waypoint;
            }
            ReleaseMovement();
            heardNothing = false;
            continue;
        }
        // At an object it came to for what it heard (or, having heard nothing even in the middle
        // of the house, to listen at each in turn); anywhere else it listens for a bearing.
        const bool atTarget = (!bearings_.empty() || listenedAtPost) && lastWaypoint_.Get() == target &&
                              HorizontalDistance(here, target->transform().Position()) < 0.6f;

        if (atTarget)
            SetStage("listening at ", target->voice->Name());
        else
            SetStage("listening");
        ReleaseMovement();
        bool bearingTaken = false, answered = false, wrong = false, elsewhere = false;
        auto countFailedAim = [&](int limit) {
            failedAims = aimedAt.Get() == target ? failedAims + 1 : 1;
            aimedAt = engine::Ref<AutoPlayWaypoint>(target);
            if (failedAims >= limit) ruledOut.push_back(target);
        };
        if (atTarget) {
            // It sees the object it came to: look at it (and around it) until the prompt shows,
            // then listen facing it. Its own voice is loud here and straight ahead.
            const glm::vec3 object = target->voice->transform().Position();
            const glm::vec3 eye = raycast_->playerCamera->transform().Position();
            bool found = false;
            co_await AimAt(object);
            if (raycast_->interactText && raycast_->interactText->text() == ReplyPrompt())
                found = true;
            else
                co_await ScanForPrompt(YawOf(object - eye), found);
            if (finished_ || !timerShown() || over()) co_return;
            if (!found) {
                countFailedAim(2);
                continue;
            }
            // Where the prompt showed: it turns back there after following a sound elsewhere.
            const float faceYaw = YawOf(look_->playerBody->transform().Forward());
            const float facePitch = look_->xRotation;
            auto faceIt = [&]() -> engine::Routine {
                for (int frame = 0; frame < 60 && look_ && look_->IsActiveAndEnabled(); ++frame) {
                    const float yawError = WrapDegrees(faceYaw - YawOf(look_->playerBody->transform().Forward()));
                    if (std::abs(yawError) < 1.0f && std::abs(facePitch - look_->xRotation) < 1.0f) break;
                    Turn(yawError, facePitch - look_->xRotation);
                    co_await engine::NextFrame{};
                }
            };
            auto promptShown = [&] {
                return raycast_->interactText && raycast_->interactText->text() == ReplyPrompt();
            };
            const double arrived = Now();
            bool decided = false;
            int loudTries = 0;
            while (!decided && !finished_ && timerShown() && !over() && Now() - arrived < 12.0) {
                // Words that went on for a moment already: a lamp's click is over by then.
                while (!finished_ && timerShown() && !over() && Now() - arrived < 12.0 &&
                       !(ear_->Speaking() && ear_->SpeakingSeconds() >= kSureVoiceSeconds))
                    co_await engine::NextFrame{};
                if (finished_ || !timerShown() || over()) co_return;
                if (!ear_->Speaking()) break;
                ear_->BeginBalance();
                for (int frame = 0; frame < 90 && ear_->Speaking() && ear_->WordsFrames() < 3 * kWordsFrames; ++frame)
                    co_await engine::NextFrame{};
                const float balance = ear_->WordsBalanceDb();
                const float peak = ear_->PeakDb();
                if (std::getenv("GRELL_EAR_TRACE"))
                    engine::Log::Info("ear trace: facing the object, balance " + std::to_string(balance) + " peak " +
                                      std::to_string(peak) + " over " + std::to_string(ear_->WordsFrames()) +
                                      " frames");
                if (peak >= kNearVoiceDb && ear_->WordsFrames() >= kFewWordsFrames &&
                    std::abs(balance) <= kFacingItDb && promptShown()) {
                    const std::string before = round && round->errorText ? round->errorText->text() : std::string();
                    co_await PressUse();
                    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
                    answered = !timerShown();
                    wrong = !answered && round && round->errorText && round->errorText->text() != before;
                    engine::Log::Info(std::string("Autoplay: by ear, answered; ") + (answered ? "right."
                                                                                     : wrong  ? "wrong."
                                                                                              : "nothing happened."));
                    if (answered) co_return;
                    if (wrong) {
                        elsewhere = true;
                        decided = true;
                    }
                    continue;
                }
                // Not straight ahead, or quiet: where from, then?
                if (ear_->Speaking()) co_await FollowVoice(bearingTaken, false, answered, wrong, manager);
                while (!finished_ && ear_->Speaking() && timerShown() && ear_->SpeakingSeconds() < kVoiceSeconds)
                    co_await engine::NextFrame{};
                const bool voiceLong = ear_->Speaking() || ear_->LastStretchSeconds() >= kVoiceSeconds;
                const bool loud = ear_->PeakDb() >= kNearVoiceDb;
                const bool towardsIt =
                    bearingTaken &&
                    std::abs(WrapDegrees(YawOf(object - eye) - YawOf(bearings_.back().direction))) <= kOffObjectDegrees;
                if (!voiceLong && !loud) {
                    // A door or a creak somewhere: listen on.
                    if (bearingTaken) bearings_.pop_back();
                    bearingTaken = false;
                    co_await faceIt();
                    continue;
                }
                // Words that fit this object (loud here, or heard from about where it stands)
                // are weighed again, facing it, at their next turn; a quiet voice from its
                // direction only once, as one from further behind it sounds so too.
                const bool fits = loud ? (!bearingTaken || towardsIt) : towardsIt;
                if (bearingTaken)
                    engine::Log::Info("Autoplay: by ear, heard the voice from (" +
                                      std::to_string(bearings_.back().from.x) + ", " +
                                      std::to_string(bearings_.back().from.z) + ") towards yaw " +
                                      std::to_string(static_cast<int>(YawOf(bearings_.back().direction))) +
                                      (fits ? "." : ", not this object."));
                if (fits && ++loudTries < (loud ? 3 : 2)) {
                    if (bearingTaken) bearings_.pop_back();
                    bearingTaken = false;
                    co_await faceIt();
                    continue;
                }
                elsewhere = !(loud && fits);
                decided = true;
            }
            // A whole turn of the voice went by unheard from right beside the object: the voice
            // is not this one's (its own would be loud here).
            if (!decided) elsewhere = true;
            if (elsewhere) {
                if (std::find(ruledOut.begin(), ruledOut.end(), target) == ruledOut.end()) ruledOut.push_back(target);
            } else {
                countFailedAim(3);
            }
        } else {
            // Stand still and wait for the voice; follow it while it speaks. A short sound is
            // listened past; words heard too briefly for a bearing are followed on at their
            // next turn, from where it faces by then.
            double waited = Now();
            int voiceTurns = 0;
            for (;;) {
                while (!finished_ && !ear_->Speaking() && timerShown() && !over() && Now() - waited < 12.0)
                    co_await engine::NextFrame{};
                if (finished_ || !timerShown() || over()) co_return;
                if (post && HorizontalDistance(here, post->transform().Position()) < 1.0f) listenedAtPost = true;
                if (!ear_->Speaking()) break;
                co_await FollowVoice(bearingTaken, false, answered, wrong, manager);
                // A voice speaks on for seconds; a door, a creak or a lamp is over sooner: what
                // was over too soon was not the voice.
                while (!finished_ && ear_->Speaking() && timerShown() && ear_->SpeakingSeconds() < kVoiceSeconds)
                    co_await engine::NextFrame{};
                const bool voiceLong = ear_->Speaking() || ear_->LastStretchSeconds() >= kVoiceSeconds;
                if (bearingTaken && !voiceLong) {
                    if (std::getenv("GRELL_EAR_TRACE"))
                        engine::Log::Info("ear trace: over after " + std::to_string(ear_->LastStretchSeconds()) +
                                          " s, not the voice");
                    bearings_.pop_back();
                    bearingTaken = false;
                }
                if (bearingTaken) break;
                while (!finished_ && ear_->Speaking() && timerShown()) co_await engine::NextFrame{};
                if (voiceLong) {
                    if (++voiceTurns >= kTurnsForABearing) break;
                    waited = Now();  // its next words come within the cycle
                }
            }
            {
                heardNothing = !bearingTaken;
                if (bearingTaken)
                    engine::Log::Info("Autoplay: by ear, heard the voice from (" +
                                      std::to_string(bearings_.back().from.x) + ", " +
                                      std::to_string(bearings_.back().from.z) + ") towards yaw " +
                                      std::to_string(static_cast<int>(YawOf(bearings_.back().direction))) + ".");
                else
                    engine::Log::Info("Autoplay: by ear, heard something but took no bearing (level " +
                                      std::to_string(ear_->LevelDb()) + " dB, floor " +
                                      std::to_string(ear_->FloorDb()) + ").");
            }
        }
        if (finished_ || !timerShown() || over()) co_return;
        // Wait until it falls silent, then walk while it is.
        while (!finished_ && ear_->Speaking() && timerShown()) co_await engine::NextFrame{};
        if (atTarget && !elsewhere && std::find(ruledOut.begin(), ruledOut.end(), target) == ruledOut.end()) continue;
        if (bearings_.empty() && heardNothing && !postTried) continue;  // to the middle of the house first
        // The next words come 5 s after these: walk until just before them.
        walkUntil_ = Now() + 4.2;
        const glm::vec3 now = look_->playerBody->transform().Position();
        AutoPlayWaypoint* next = BestFittingView(views, ruledOut, now, best, secondBest);
        if (!next) continue;
        // One object fits what was heard far better than any other: go there without stopping
        // to listen on the way.
        if (!bearings_.empty() && secondBest > best + kSureMisfit) walkUntil_ = 1e300;
        SetStage("walking towards ", next->voice->Name(), " by ear");
        engine::Log::Info("Autoplay: by ear, " + stage_ + ".");
        if (!lastWaypoint_) lastWaypoint_ = waypoints_.Nearest(now);
        path_.clear();
        if (lastWaypoint_) waypoints_.PathTo(*lastWaypoint_, *next->voice, path_);
        for (std::size_t step = 0; step < path_.size(); ++step) {
            if (Now() > walkUntil_) break;
            engine::Ref<AutoPlayWaypoint> waypoint(path_[step]);
            co_await WalkTo(waypoint->transform().Position(), 0.35f);
            if (finished_ || !timerShown() || over()) break;
            lastWaypoint_ = waypoint;
        }
        walkUntil_ = 1e300;
        ReleaseMovement();
    }
}

engine::Routine AutoPlayer::WalkTo(glm::vec3 point, float within) {
    stepStarted_ = Now();
    double lastProgress = Now();
    float bestDistance = 1e9f;
    for (;;) {
        if (finished_ || !raycast_ || !look_ || !look_->playerBody) co_return;
        // By ear nothing else watches the round while it walks: a round that ended (and took
        // the player away) ends the walk.
        if (byEar && !look_->playerBody->ActiveInHierarchy()) co_return;
        const engine::Transform& body = look_->playerBody->transform();
        const float distance = HorizontalDistance(body.Position(), point);
        if (distance <= within) break;
        if (distance < bestDistance - 0.05f) {
            bestDistance = distance;
            lastProgress = Now();
        }
        if (Now() - lastProgress > 3.0) {
            // Stuck on a corner or a swinging door: back off a little, sideways, and go on.
            ReleaseMovement();
            if (mobile_) {
                // Back and to the left of the way it was going, as S+A does on a keyboard.
                const glm::vec3 toPoint = point - body.Position();
                const float heading = glm::radians(WrapDegrees(YawOf(toPoint) - YawOf(body.Forward())));
                const glm::vec2 along(std::sin(heading), std::cos(heading));
                const glm::vec2 left(-along.y, along.x);
                // A finger lands a frame before it drags the stick.
                Steer(glm::normalize(left - along));
                co_await engine::NextFrame{};
                Steer(glm::normalize(left - along));
            } else {
                Hold(backHeld_, KeyCode::S, true);
                Hold(leftHeld_, KeyCode::A, true);
            }
            for (int i = 0; i < 20; ++i) co_await engine::NextFrame{};
            ReleaseMovement();
            if (mobile_) co_await engine::NextFrame{};
            lastProgress = Now();
        }
        if (Now() - stepStarted_ > stepTimeLimit) {
            Fail("could not reach (" + std::to_string(point.x) + ", " + std::to_string(point.z) + ") during stage " +
                 stage_);
            co_return;
        }
        const glm::vec3 toPoint = point - body.Position();
        const float error = WrapDegrees(YawOf(toPoint) - YawOf(body.Forward()));
        Turn(error, -look_->xRotation);
        if (mobile_) {
            // The stick walks any way at once; the view turns along meanwhile.
            const float heading = glm::radians(error);
            Steer(glm::vec2(std::sin(heading), std::cos(heading)));
        } else {
            Hold(forwardHeld_, KeyCode::W, std::abs(error) < kWalkCone);
        }
        co_await engine::NextFrame{};
    }
    if (mobile_)
        Steer(glm::vec2(0.0f));
    else
        Hold(forwardHeld_, KeyCode::W, false);
}

engine::Routine AutoPlayer::AimAt(glm::vec3 point) {
    ReleaseMovement();
    for (int frame = 0; frame < 240; ++frame) {
        if (finished_ || !raycast_ || !raycast_->playerCamera || !look_ || !look_->playerBody) co_return;
        const engine::Transform& view = raycast_->playerCamera->transform();
        const glm::vec3 toPoint = point - view.Position();
        const float yawError = WrapDegrees(YawOf(toPoint) - YawOf(look_->playerBody->transform().Forward()));
        // A positive pitch tilts the view down.
        const float pitch = glm::degrees(std::atan2(-toPoint.y, glm::length(glm::vec2(toPoint.x, toPoint.z))));
        const float pitchError = pitch - look_->xRotation;
        if (std::abs(yawError) < 1.0f && std::abs(pitchError) < 1.0f) co_return;
        Turn(yawError, pitchError);
        co_await engine::NextFrame{};
    }
}

template <class Condition>
engine::Routine AutoPlayer::WaitFor(Condition condition, std::string_view what, std::string_view detail) {
    const double started = Now();
    while (!finished_ && !condition()) {
        if (Now() - started > stepTimeLimit) {
            Fail("waited more than " + std::to_string(static_cast<int>(stepTimeLimit)) + " s for " + std::string(what) +
                 std::string(detail));
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine AutoPlayer::ClickButton(std::string operation) {
    co_await WaitFor([&] { return ShownButton(operation, buttons_) != nullptr; }, "a button calling ", operation);
    if (finished_) co_return;
    // A full-screen ad turns the event systems off while it shows: wait for it, as a player
    // must, on every device (a click would not reach the button either).
    co_await WaitFor(ScreenTakesTaps, "the screen to take taps for a button calling ", operation);
    if (finished_) co_return;
    engine::Ref<engine::Button> button = ShownButton(operation, buttons_);
    if (!button) {
        // Hidden while the screen was covered: look for it again.
        co_await ClickButton(operation);
        co_return;
    }
    co_await Tap(*button);
    for (int i = 0; i < 2; ++i) co_await engine::NextFrame{};
}

engine::Routine AutoPlayer::Tap(engine::Button& button) {
    const std::int64_t pressed = engine::Time::FrameCount();
    if (Click(button)) {
        // Press in one frame, release in the next, as a hand would. A routine begun in Start
        // takes its first step within that frame: a finger lifted before any input phase saw
        // it down would tap nothing (a mouse click still reads its down and up then).
        do co_await engine::NextFrame{};
        while (mobile_ && engine::Time::FrameCount() == pressed);
        ReleaseClick();
    }
    co_await engine::NextFrame{};
}

bool AutoPlayer::Click(engine::Button& button) {
    auto* rect = button.GetComponent<engine::RectTransform>();
    auto* events = engine::Engine::Current().FindObjectOfType<engine::EventSystem>();
    if (!rect || !events) {
        // No pointer path in this scene: press the button the way its click would.
        engine::Log::Info("Autoplay: pressing " + button.gameObject().Path() + " without a pointer.");
        button.OnClick().Invoke();
        return false;
    }
    if (mobile_) {
        tapFinger_ = NewFinger();
        tapAt_ = rect->WorldBounds().center();
        input_->TouchDown(*tapFinger_, tapAt_);
        return true;
    }
    input_->MouseTo(rect->WorldBounds().center());
    input_->KeyDown(KeyCode::Mouse0);
    return true;
}

void AutoPlayer::ReleaseClick() {
    if (!mobile_) {
        input_->KeyUp(KeyCode::Mouse0);
        return;
    }
    if (tapFinger_) input_->TouchUp(*tapFinger_, tapAt_);
    tapFinger_.reset();
}

void AutoPlayer::Hold(bool& held, engine::KeyCode key, bool down) {
    if (held == down || !input_) return;
    held = down;
    if (down)
        input_->KeyDown(key);
    else
        input_->KeyUp(key);
}

void AutoPlayer::ReleaseMovement() {
    Hold(forwardHeld_, KeyCode::W, false);
    Hold(backHeld_, KeyCode::S, false);
    Hold(leftHeld_, KeyCode::A, false);
    if (mobile_) Steer(glm::vec2(0.0f));
}

void AutoPlayer::Steer(glm::vec2 direction) {
    if (!input_) return;
    if (glm::length(direction) < 1e-4f) {
        if (stickFinger_) input_->TouchUp(*stickFinger_, stickAt_);
        stickFinger_.reset();
        return;
    }
    const engine::RectTransform* rect = StickRect(look_.Get());
    if (!rect || !stickRest_) return;
    if (!stickFinger_) {
        // Land where the stick rests; it moves under the finger, so the drag starts there.
        stickFinger_ = NewFinger();
        stickCentre_ = *stickRest_;
        stickAt_ = stickCentre_;
        stickLanded_ = engine::Time::FrameCount();
        input_->TouchDown(*stickFinger_, stickAt_);
        return;
    }
    // Dragged before the input phase saw it land, it would land where the drag ends, centred.
    if (engine::Time::FrameCount() == stickLanded_) return;
    const engine::Rect bounds = rect->WorldBounds();
    const glm::vec2 unit = glm::normalize(direction);
    const glm::vec2 at = stickCentre_ + unit * glm::vec2(bounds.width, bounds.height) * (0.5f * kStickPush);
    if (at == stickAt_) return;
    stickAt_ = at;
    input_->TouchMove(*stickFinger_, stickAt_);
}

void AutoPlayer::Swipe(glm::vec2 pixels) {
    const engine::Rect zone = LookZone();
    if (!lookFinger_) {
        if (glm::length(pixels) < 0.5f) return;
        // Land on the side the swipe moves away from, so it has the zone's width to go.
        lookAt_ = glm::vec2(pixels.x > 0.0f ? zone.x : zone.x + zone.width, zone.y + zone.height * 0.5f);
        if (std::abs(pixels.y) > 0.5f) lookAt_.y = pixels.y > 0.0f ? zone.y : zone.y + zone.height;
        lookFinger_ = NewFinger();
        input_->TouchDown(*lookFinger_, lookAt_);
        return;
    }
    if (glm::length(pixels) < 0.5f) return;
    const glm::vec2 wanted = lookAt_ + pixels;
    const glm::vec2 at(std::clamp(wanted.x, zone.x, zone.x + zone.width),
                       std::clamp(wanted.y, zone.y, zone.y + zone.height));
    lookAt_ = at;
    if (at != wanted) {
        // At the zone's edge: lift, and land again for the rest next frame.
        input_->TouchUp(*lookFinger_, lookAt_);
        lookFinger_.reset();
        return;
    }
    input_->TouchMove(*lookFinger_, lookAt_);
}

void AutoPlayer::LiftLookFinger() {
    if (lookFinger_ && input_) input_->TouchUp(*lookFinger_, lookAt_);
    lookFinger_.reset();
}

void AutoPlayer::ReleaseTouches() {
    if (!input_) return;
    Steer(glm::vec2(0.0f));
    LiftLookFinger();
    if (tapFinger_) input_->TouchUp(*tapFinger_, tapAt_);
    tapFinger_.reset();
}

void AutoPlayer::Turn(float yawDegrees, float pitchDegrees) {
    // "Mouse X"/"Mouse Y" are pixels times the axis scale of the device (the mouse's, or the
    // look zone's, which follows the screen's width), turned into degrees by the look's
    // sensitivity. Half the error per frame: the motion lands a frame later, so this settles
    // without swinging.
    const float unitsPerPixel =
        mobile_ ? touchcontrols::InputFacade::LookUnitsPerPixel() : engine::InputState::kMouseAxisUnitsPerPixel;
    // The player's look settings: the sensitivity scales the turn a pixel gives, and an
    // inverted look turns the other way up and down; a person adapts the hand to both.
    const GameSettings& settings = SettingsStore::Current();
    const float degreesPerPixel = unitsPerPixel * (look_ ? look_->mouseSensitivity : 0.1f) * settings.lookSensitivity;
    if (degreesPerPixel <= 0.0f) return;
    const float yaw = std::clamp(yawDegrees * 0.5f, -kMaxTurnPerFrame, kMaxTurnPerFrame);
    const float pitch = std::clamp(pitchDegrees * 0.5f, -kMaxTurnPerFrame, kMaxTurnPerFrame);
    // Moving the mouse up looks up, which lowers the pitch.
    const glm::vec2 pixels = glm::vec2(yaw, settings.invertLook ? pitch : -pitch) / degreesPerPixel;
    if (!mobile_) {
        input_->MoveMouse(pixels);
        return;
    }
    Swipe(glm::vec2(std::clamp(pixels.x, -kMaxSwipePerFrame, kMaxSwipePerFrame),
                    std::clamp(pixels.y, -kMaxSwipePerFrame, kMaxSwipePerFrame)));
}

void AutoPlayer::SetStage(std::string_view what, std::string_view name, std::string_view rest) {
    stage_.assign(what).append(name).append(rest);
}

void AutoPlayer::Finish(int exitCode, std::string_view line) {
    if (finished_) return;
    finished_ = true;
    ReleaseMovement();
    ReleaseTouches();
    engine::Log::Info(line);
    engine::Application::SetExitCode(exitCode);
    engine::Application::Quit();
}

void AutoPlayer::Fail(const std::string& reason) {
    if (finished_) return;
    finished_ = true;
    ReleaseMovement();
    ReleaseTouches();
    engine::Log::Error("Autoplay: failed: " + reason);
    engine::Application::SetExitCode(1);
    engine::Application::Quit();
}
