#pragma once
// Captions for what the round says and does by sound, drawn with the immediate-mode GUI at
// the bottom of the screen when the player's "Captions" setting is on:
//   - the current voice's line, with its speaker ("Voice: Find me... I am here."), shown
//     exactly while the voice's source plays it (the term "Caption <clip name>");
//   - short captions of loud effects ("[a door creaks open]" and "[door slams]" as a door swings
//     open or shut, "[something growls]" for `growlSource`), each for kEffectSeconds of game
//     time; the same effect again keeps its one line for longer instead of adding another.
// While the game is paused (time scale 0: the pause menu, a full-screen ad) nothing is shown.
// With "Show where the voice comes from" on, a marker at the edge of the screen points at the
// playing voice: at the top when it is ahead, at the right when it is to the right, at the
// bottom when it is behind, so the voice can be found without hearing it.
// Nothing is drawn with both settings off (the default).

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Rect.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

class Door;
class GameManager;

class Captions : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;          // the voice and the doors
    engine::Ref<engine::GameObject> playerCamera;  // the view the marker is relative to
    engine::Ref<engine::AudioSource> growlSource;  // may be empty

    void VisitFields(engine::FieldVisitor& visitor) override;

    static constexpr float kEffectSeconds = 2.0f;
    // How far back a watched source's position must go to count as played again.
    static constexpr float kRestartSeconds = 0.001f;

    // What the captions show this frame (the caption lines, oldest first) and where the
    // marker stands (screen pixels, origin top left); for tests and the GUI pass.
    const std::vector<std::string>& Lines() const { return lines_; }
    bool MarkerShown() const { return markerShown_; }
    glm::vec2 MarkerPosition() const { return marker_; }
    // The marker's bearing for a voice at `bearingDegrees` (0 ahead, 90 right, 180 behind) on a
    // screen of that size: its centre, clear of the timer at the top and of the caption lines.
    static glm::vec2 MarkerFor(float bearingDegrees, float width, float height);
    // The marker's side, and the box of caption line `index` of `count` (oldest first, the last
    // lowest), in screen pixels.
    static float MarkerSide(float width, float height);
    static engine::Rect LineBox(std::size_t index, std::size_t count, float width, float height);

protected:
    void LateUpdate() override;
    void OnGUI() override;

private:
    struct Effect {
        std::string text;
        float until = 0.0f;
    };
    struct Watched {
        engine::Ref<engine::AudioSource> source;
        std::string term;
        engine::Ref<Door> door;  // set for a door: each swing plays its sound
        bool open = false;
        bool playing = false;
        float time = 0.0f;
    };
    void Watch();
    void AddEffect(std::string text, float until);

    std::vector<Watched> watched_;
    bool watching_ = false;
    std::vector<Effect> effects_;
    std::vector<std::string> lines_;
    bool markerShown_ = false;
    glm::vec2 marker_{0.0f};
};
