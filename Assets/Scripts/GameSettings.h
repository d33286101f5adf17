#pragma once
// The player's settings: look, view, brightness, volume per mixer group, captions, reduce
// flicker, show progress, headphones and the control bindings. Every default is the game as
// it plays without settings, so a player who never opens the settings screen plays exactly
// that game.
//
// They are kept in a file of their own, "settings.json" in the user's configuration folder
// (engine::Application::ConfigDataPath()), never in the SDK's preferences: a new game erases
// the preferences, and the settings must survive it. The text language is not here: it stays
// the SDK's language choice, which a new game resets.
//
// Reading never fails: an entry of the wrong type or out of range is replaced by its default
// with a warning naming the file and the entry, the other entries are kept, and a file that
// cannot be read at all gives the defaults (with a warning, and the broken file kept aside as
// "settings.json.broken"). Entries this version does not know are kept when the file is
// written again. Writing goes to a temporary file that is then renamed over the old one, so a
// crash leaves the old settings or the new ones, never half a file. Main thread only.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Input/Gamepad.h"
#include "Engine/Input/KeyCode.h"

// What the player can do, each bound to one key and (where a button makes sense) one gamepad
// button. The gamepad moves and looks with its sticks, so the move and look actions have no
// gamepad button.
enum class GameAction : std::uint8_t {
    MoveForward,
    MoveBack,
    MoveLeft,
    MoveRight,
    LookLeft,
    LookRight,
    LookUp,
    LookDown,
    Run,
    Crouch,
    Jump,
    Interact,
    Flashlight,
    Pause,
    Count,
};
inline constexpr std::size_t kGameActionCount = static_cast<std::size_t>(GameAction::Count);

// The action's name in the settings file and the term of its label ("Move forward").
std::string_view GameActionName(GameAction action);
std::string_view GameActionTerm(GameAction action);
// The action a settings-file name stands for ("MoveForward"), if there is one.
std::optional<GameAction> GameActionNamed(std::string_view name);
// True for the actions a gamepad button can be bound to.
bool GameActionHasGamepadButton(GameAction action);

struct GameBindings {
    std::array<engine::KeyCode, kGameActionCount> keys{};
    std::array<engine::GamepadButton, kGameActionCount> buttons{};

    // W/S/A/D, no look keys (the mouse looks), Left Shift, C, Space, E, F, Escape; on the pad
    // left trigger runs, B crouches, A jumps, X interacts, Y toggles the flashlight, Start pauses.
    static GameBindings Defaults();

    engine::KeyCode Key(GameAction action) const { return keys[static_cast<std::size_t>(action)]; }
    engine::GamepadButton Button(GameAction action) const { return buttons[static_cast<std::size_t>(action)]; }
    // Binding a key or button never unbinds another action: the conflict stays visible until
    // the player resolves it.
    void SetKey(GameAction action, engine::KeyCode key) { keys[static_cast<std::size_t>(action)] = key; }
    void SetButton(GameAction action, engine::GamepadButton button) {
        buttons[static_cast<std::size_t>(action)] = button;
    }
    // The other actions bound to the same key (or button) as `action`; empty when unbound.
    std::vector<GameAction> KeyConflicts(GameAction action) const;
    std::vector<GameAction> ButtonConflicts(GameAction action) const;
    bool HasConflicts() const;

    friend bool operator==(const GameBindings&, const GameBindings&) = default;
};

struct GameSettings {
    // Ranges; a stored value outside them is replaced by the default.
    static constexpr float kMinLookSensitivity = 0.1f, kMaxLookSensitivity = 4.0f;
    static constexpr float kMinFieldOfView = 50.0f, kMaxFieldOfView = 100.0f;
    static constexpr float kMinBrightness = 0.5f, kMaxBrightness = 2.0f;

    // Multiplies the look axes (both together), 1 = as the game plays.
    float lookSensitivity = 1.0f;
    bool invertLook = false;  // vertical look only
    // Vertical field of view of the player's camera, degrees; the level's own camera has 65.
    float fieldOfView = 65.0f;
    // The gamma the final image pass applies: above 1 brightens the dark parts, 1 leaves the
    // image as rendered.
    float brightness = 1.0f;
    // Linear gains 0..1 of the mixer groups "Voices", "Effects", "Music" and "Ambience"; the
    // master group stays the sound switch's.
    float voicesVolume = 1.0f;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    float ambienceVolume = 1.0f;
    bool captions = false;
    bool voiceDirection = false;  // a marker at the screen edge towards the voice
    bool reduceFlicker = false;
    bool showProgress = false;
    // "Headphones (3D audio)": binaural rendering (HRTF) for headphones, which players of this
    // game wear; off pans plainly for loudspeakers. The app reads it when the audio opens.
    bool headphones = true;
    GameBindings bindings = GameBindings::Defaults();

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

// One problem met while reading the file; also written to the log as a warning.
struct SettingsWarning {
    std::string entry;  // empty: the file as a whole
    std::string message;
};

struct SettingsReadResult {
    GameSettings settings;
    nlohmann::json unknown = nlohmann::json::object();  // entries kept for a later version
    std::vector<SettingsWarning> warnings;
    bool fileFound = false;
};

// Reading and writing the file itself; the store below uses these.
SettingsReadResult ReadSettingsFile(const std::filesystem::path& file);
SettingsReadResult ParseSettingsText(const std::string& text, const std::string& source);
nlohmann::json SettingsToJson(const GameSettings& settings, const nlohmann::json& unknown);
// False (with a warning in the log) when the folder or the file cannot be written; the old
// file then stays as it was.
bool WriteSettingsFile(const std::filesystem::path& file, const GameSettings& settings,
                       const nlohmann::json& unknown = nlohmann::json::object());

// The process's settings, read from the configuration folder on first use (and again when the
// folder changes, as between tests), written at once on every change.
class SettingsStore {
public:
    static const GameSettings& Current();
    // Keeps `settings` and writes the file; nothing is written when nothing changed.
    static void Set(const GameSettings& settings);
    // Counts changes (and re-reads); appliers compare it to apply only what is new.
    static std::uint64_t Revision();
    static std::filesystem::path FilePath();
    // Forgets what was read, so the next use reads the file again (a restart, in tests).
    static void Reload();
};
