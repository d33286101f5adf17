#include "Assets/Scripts/Captions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Assets/Scripts/Door.h"
#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/LocalizationService.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/GUI.h"

namespace {

std::string Tr(const std::string& term) {
    try {
        if (auto text = LocalizationService::Manager().TryGetTranslation(term); text && !text->empty()) return *text;
    } catch (const std::exception&) {}
    return {};
}

const std::string kDoorOpensTerm = "Caption door opens";

std::string ClipTerm(const engine::AudioClip& clip) {
    const std::string& name = clip.Name();
    const auto slash = name.find_last_of('/');
    return "Caption " + (slash == std::string::npos ? name : name.substr(slash + 1));
}

}  // namespace

void Captions::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("gameManager", gameManager);
    visitor.Field("playerCamera", playerCamera);
    visitor.Field("growlSource", growlSource);
}

namespace {

float GuiScale(float width, float height) { return std::max(std::min(width / 1280.0f, height / 720.0f), 0.5f); }

}  // namespace

glm::vec2 Captions::MarkerFor(float bearingDegrees, float width, float height) {
    // Ahead is the top, behind the bottom. Its top stays below the round's timer (the top tenth
    // of the screen, in the middle, where "ahead" would cover its digits). Towards the front it
    // runs on an ellipse inside the screen edge; towards the back it keeps to the side edges and
    // the bottom edge, below the caption lines (which end 40 units above the bottom) and beside
    // them, never over them.
    const float radians = glm::radians(bearingDegrees);
    const float margin = std::min(width, height) * 0.06f;
    const float top = height * 0.14f, bottom = height - height * 0.025f;
    const float rx = width * 0.5f - margin, ry = (bottom - top) * 0.5f;
    const glm::vec2 centre{width * 0.5f, (top + bottom) * 0.5f};
    const glm::vec2 towards{std::sin(radians), -std::cos(radians)};
    if (towards.y <= 0.0f) return centre + towards * glm::vec2(rx, ry);
    const float reach = std::min(std::abs(towards.x) > 1e-6f ? rx / std::abs(towards.x) : rx * 1e6f, ry / towards.y);
    return centre + towards * reach;
}

float Captions::MarkerSide(float width, float height) { return 26.0f * GuiScale(width, height); }

engine::Rect Captions::LineBox(std::size_t index, std::size_t count, float width, float height) {
    const float scale = GuiScale(width, height);
    const float lineHeight = 44.0f * scale;
    const float boxWidth = std::min(width * 0.9f, 1000.0f * scale);
    const float y = height - 40.0f * scale - lineHeight * static_cast<float>(count - index);
    return {(width - boxWidth) * 0.5f, y, boxWidth, lineHeight - 4.0f};
}

void Captions::Watch() {
    watching_ = true;
    if (GameManager* manager = gameManager.Get())
        for (const auto& door : manager->doors)
            if (door && door->asource) watched_.push_back({door->asource, "Caption door", door, door->open});
    if (growlSource) watched_.push_back({growlSource, "Caption growl", {}, false});
}

void Captions::AddEffect(std::string text, float until) {
    // The same sound again (a door swung twice) keeps its one line for longer.
    for (Effect& e : effects_)
        if (e.text == text) {
            e.until = std::max(e.until, until);
            return;
        }
    effects_.push_back({std::move(text), until});
}

void Captions::LateUpdate() {
    if (!watching_) Watch();
    const GameSettings& settings = SettingsStore::Current();
    const float now = engine::Time::GameTime();
    lines_.clear();
    markerShown_ = false;

    // Effects are watched always, so that a caption turned on mid-round starts with the next one.
    for (Watched& w : watched_) {
        engine::AudioSource* source = w.source.Get();
        const bool playing = source && source->IsPlaying();
        const float time = playing ? source->Time() : 0.0f;
        bool started = false;
        const std::string* term = &w.term;
        if (Door* door = w.door.Get()) {
            // A door sounds each time it swings; its sound's position cannot tell a swing a
            // frame after the last from a sound that plays on. Opening creaks, closing slams.
            started = door->open != w.open && playing;
            w.open = door->open;
            if (door->open) term = &kDoorOpensTerm;
        } else {
            // Played again from the start: its position went back. Only that counts: a sound
            // device reports the position once per mixing period, so from one frame to the
            // next it may stand still or lag behind the game's clock while the sound plays on.
            started = playing && (!w.playing || time < w.time - kRestartSeconds);
        }
        w.playing = playing;
        w.time = time;
        if (started && settings.captions) AddEffect(Tr(*term), now + kEffectSeconds);
    }
    std::erase_if(effects_, [now](const Effect& e) { return e.until <= now || e.text.empty(); });
    if (!settings.captions && !settings.voiceDirection) {
        effects_.clear();
        return;
    }
    // Nothing is heard while the game is paused (the pause menu, an ad): no captions and no
    // marker over what is shown then. Game time stops too, so an effect's caption comes back
    // for the rest of its time when the game goes on.
    if (engine::Time::TimeScale() <= 0.0f) return;
    if (settings.captions)
        for (const Effect& e : effects_) lines_.push_back(e.text);

    GameManager* manager = gameManager.Get();
    engine::AudioSource* voice = manager ? manager->currentAudioSource.Get() : nullptr;
    if (!voice || !voice->IsPlaying() || !manager->isGameActive) return;
    if (settings.captions && voice->Clip()) {
        const std::string line = Tr(ClipTerm(*voice->Clip()));
        if (!line.empty()) lines_.push_back(Tr("Voice") + ": " + line);
    }
    if (settings.voiceDirection && playerCamera) {
        const engine::Transform& view = playerCamera->transform();
        const glm::vec3 toVoice = voice->gameObject().transform().Position() - view.Position();
        const glm::vec3 local = glm::inverse(view.Rotation()) * toVoice;
        if (glm::length(glm::vec2(local.x, local.z)) > 1e-4f) {
            const float bearing = glm::degrees(std::atan2(local.x, local.z));
            marker_ = MarkerFor(bearing, static_cast<float>(engine::Screen::Width()),
                                static_cast<float>(engine::Screen::Height()));
            markerShown_ = true;
        }
    }
}

void Captions::OnGUI() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const float scale = GuiScale(width, height);
    if (!lines_.empty()) {
        engine::GUIStyle style;
        style.fontSize = static_cast<int>(30.0f * scale);
        style.alignment = engine::TextAnchor::MiddleCenter;
        style.normal.textColor = {0.97f, 0.95f, 0.9f, 1.0f};
        style.normal.background = {0.0f, 0.0f, 0.0f, 0.7f};
        for (std::size_t i = 0; i < lines_.size(); ++i)
            engine::GUI::Box(LineBox(i, lines_.size(), width, height), lines_[i], style);
    }
    if (markerShown_) {
        const float side = MarkerSide(width, height);
        engine::GUIStyle marker;
        marker.normal.background = {0.9f, 0.2f, 0.15f, 0.75f};
        engine::GUI::Box({marker_.x - side * 0.5f, marker_.y - side * 0.5f, side, side}, "", marker);
        engine::GUIStyle dot;
        dot.normal.background = {1.0f, 0.9f, 0.8f, 0.9f};
        engine::GUI::Box({marker_.x - side * 0.2f, marker_.y - side * 0.2f, side * 0.4f, side * 0.4f}, "", dot);
    }
}
