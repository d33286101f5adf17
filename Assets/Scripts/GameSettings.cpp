/*
 * Turns the settings file into a GameSettings value and back, and holds the one copy the process
 * works with. Reading starts from default settings and overwrites a value only once its entry has
 * passed the checks, so a rejected entry is already at its default. Current(), Set() and
 * Revision() all go through Loaded(), which reads the file when it has to and keeps the outcome in
 * one static StoreState. Set() then clamps, compares, counts the change and writes. The table
 * kActions ties the order of GameAction to file names, labels and default bindings, and the
 * binding arrays are indexed in that same order.
 */
#include "Assets/Scripts/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "Engine/Core/Application.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One row per action: its name in the file, the term of its label, and the key and gamepad button
// it has by default.
struct ActionInfo {
    std::string_view name;
    std::string_view term;
    engine::KeyCode key;
    engine::GamepadButton button;
};

// Rows must stand in the order of GameAction, because Info() indexes by the enum value. A new
// action without a row here still compiles: the array fills the gap with an empty name, and the
// rows after an insertion point would describe the wrong actions.
constexpr std::array<ActionInfo, kGameActionCount> kActions{{
    {"MoveForward", "Move forward", engine::KeyCode::W, engine::GamepadButton::None},
    {"MoveBack", "Move back", engine::KeyCode::S, engine::GamepadButton::None},
    {"MoveLeft", "Move left", engine::KeyCode::A, engine::GamepadButton::None},
    {"MoveRight", "Move right", engine::KeyCode::D, engine::GamepadButton::None},
    {"LookLeft", "Look left", engine::KeyCode::None, engine::GamepadButton::None},
    {"LookRight", "Look right", engine::KeyCode::None, engine::GamepadButton::None},
    {"LookUp", "Look up", engine::KeyCode::None, engine::GamepadButton::None},
    {"LookDown", "Look down", engine::KeyCode::None, engine::GamepadButton::None},
    {"Run", "Run", engine::KeyCode::LeftShift, engine::GamepadButton::LeftTrigger},
    {"Crouch", "Crouch", engine::KeyCode::C, engine::GamepadButton::B},
    {"Jump", "Jump", engine::KeyCode::Space, engine::GamepadButton::A},
    {"Interact", "Interact", engine::KeyCode::E, engine::GamepadButton::X},
    {"Flashlight", "Flashlight", engine::KeyCode::F, engine::GamepadButton::Y},
    {"Pause", "Pause", engine::KeyCode::Escape, engine::GamepadButton::Start},
}};

// Unchecked index: the action must be a real one, as Count would read past the last row.
const ActionInfo& Info(GameAction action) { return kActions[static_cast<std::size_t>(action)]; }

constexpr const char* kFileName = "settings.json";

// An empty `entry` marks a problem with the file as a whole. ReadSettingsFile relies on that to
// decide whether to keep a copy of the file, so a warning about a single entry must pass its name.
void Warn(SettingsReadResult& result, const std::string& source, std::string entry, const std::string& what) {
    std::string message = "Settings file " + source + (entry.empty() ? "" : ", entry \"" + entry + "\"") + ": " + what;
    engine::Log::Warning(message);
    result.warnings.push_back({std::move(entry), std::move(message)});
}

// A number entry within [min, max]; anything else keeps the default and warns.
void ReadNumber(const json& root, const char* name, float min, float max, float& value, SettingsReadResult& result,
                const std::string& source) {
    auto it = root.find(name);
    if (it == root.end()) return;
    if (!it->is_number()) {
        Warn(result, source, name, "not a number, the default " + std::to_string(value) + " is used.");
        return;
    }
    // The range is tested in double, before narrowing, since casting a number too large for a
    // float, such as 1e300, is undefined.
    const double number = it->get<double>();
    if (!std::isfinite(number) || number < min || number > max) {
        std::ostringstream text;
        text << number << " is outside " << min << " to " << max << ", the default " << value << " is used.";
        Warn(result, source, name, text.str());
        return;
    }
    value = static_cast<float>(number);
}

void ReadBool(const json& root, const char* name, bool& value, SettingsReadResult& result, const std::string& source) {
    auto it = root.find(name);
    if (it == root.end()) return;
    if (!it->is_boolean()) {
        Warn(result, source, name,
             std::string("not true or false, the default ") + (value ? "true" : "false") + " is used.");
        return;
    }
    value = it->get<bool>();
}

// Serves both "keys" and "buttons". `values` comes in holding the defaults and is changed one
// action at a time, so an action the file leaves out, or binds to something unknown, keeps its
// default. Two actions on the same key are accepted here; the conflict checks report them later.
template <class E, std::size_t N>
void ReadBindings(const json& root, const char* name, std::array<E, N>& values, SettingsReadResult& result,
                  const std::string& source, bool (*allowed)(GameAction)) {
    auto it = root.find(name);
    if (it == root.end()) return;
    if (!it->is_object()) {
        Warn(result, source, name, "not an object of bindings, the default bindings are used.");
        return;
    }
    for (const auto& [actionName, binding] : it->items()) {
        // Gives warnings a dotted name, such as "keys.Jump", so the player can find the entry
        // within its group.
        const std::string entry = std::string(name) + "." + actionName;
        const std::optional<GameAction> action = GameActionNamed(actionName);
        if (!action) {
            Warn(result, source, entry, "no such action, the entry is ignored.");
            continue;
        }
        const auto index = static_cast<std::size_t>(*action);
        // For "buttons" this turns away the move and look actions, so an entry such as
        // "buttons.MoveForward" never reaches the array.
        if (!allowed(*action)) {
            Warn(result, source, entry, "this action takes no binding here, the entry is ignored.");
            continue;
        }
        std::optional<E> value;
        if (binding.is_string()) value = engine::EnumFromName<E>(binding.template get<std::string>());
        // Count is the end marker of the enum and not a key or button, so it is refused even if
        // its name is known. A binding that is not a string leaves `value` empty and ends here
        // too.
        if (!value || *value == E::Count) {
            Warn(result, source, entry,
                 "not a known key or button, the default " + engine::EnumName(values[index]) + " is used.");
            continue;
        }
        values[index] = *value;
    }
}

bool AnyAction(GameAction) { return true; }

// Top-level names that ParseSettingsText reads. Whatever is not listed goes to `unknown` and is
// written back, so a name listed here but not read would be lost at the next write.
const char* const kKnownEntries[] = {"lookSensitivity", "invertLook",     "fieldOfView",   "brightness",
                                     "voicesVolume",    "effectsVolume",  "musicVolume",   "ambienceVolume",
                                     "captions",        "voiceDirection", "reduceFlicker", "showProgress",
                                     "headphones",      "keys",           "buttons"};

}  // namespace

std::string_view GameActionName(GameAction action) { return Info(action).name; }
std::string_view GameActionTerm(GameAction action) { return Info(action).term; }

// Exact, case-sensitive match; "Count" has no row and so gives nothing.
std::optional<GameAction> GameActionNamed(std::string_view name) {
    for (std::size_t i = 0; i < kGameActionCount; ++i)
        if (kActions[i].name == name) return static_cast<GameAction>(i);
    return std::nullopt;
}

// Rests on the enum order: the eight move and look actions come first (0 to 7), and Run (8) to
// Pause (13) take a button. An action placed before Run gets none.
bool GameActionHasGamepadButton(GameAction action) { return action >= GameAction::Run && action < GameAction::Count; }

GameBindings GameBindings::Defaults() {
    GameBindings bindings;
    for (std::size_t i = 0; i < kGameActionCount; ++i) {
        bindings.keys[i] = kActions[i].key;
        bindings.buttons[i] = kActions[i].button;
    }
    return bindings;
}

// Compares with every other action. After SetKey(Jump, E) with the rest at default, the result for
// Jump is Interact, and for Interact it is Jump.
std::vector<GameAction> GameBindings::KeyConflicts(GameAction action) const {
    std::vector<GameAction> others;
    const engine::KeyCode key = Key(action);
    // Unbound is not shared: without this, the four look actions, all None by default, would
    // conflict with one another.
    if (key == engine::KeyCode::None) return others;
    for (std::size_t i = 0; i < kGameActionCount; ++i)
        if (static_cast<GameAction>(i) != action && keys[i] == key) others.push_back(static_cast<GameAction>(i));
    return others;
}

// Like KeyConflicts, but actions that take no gamepad button are skipped on both sides, because
// SetButton does not stop a caller from storing one for them.
std::vector<GameAction> GameBindings::ButtonConflicts(GameAction action) const {
    std::vector<GameAction> others;
    const engine::GamepadButton button = Button(action);
    if (button == engine::GamepadButton::None || !GameActionHasGamepadButton(action)) return others;
    for (std::size_t i = 0; i < kGameActionCount; ++i)
        if (static_cast<GameAction>(i) != action && GameActionHasGamepadButton(static_cast<GameAction>(i)) &&
            buttons[i] == button)
            others.push_back(static_cast<GameAction>(i));
    return others;
}

bool GameBindings::HasConflicts() const {
    for (std::size_t i = 0; i < kGameActionCount; ++i)
        if (!KeyConflicts(static_cast<GameAction>(i)).empty() || !ButtonConflicts(static_cast<GameAction>(i)).empty())
            return true;
    return false;
}

// Works on text alone, and `source` serves just to name the file in warnings. The two whole-file
// failures return at once, so such a warning is always the first and the only one in the result.
SettingsReadResult ParseSettingsText(const std::string& text, const std::string& source) {
    SettingsReadResult result;
    result.fileFound = true;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception&) {
        Warn(result, source, "", "cannot be read (not JSON), every setting is at its default.");
        return result;
    }
    if (!root.is_object()) {
        Warn(result, source, "", "is not a JSON object, every setting is at its default.");
        return result;
    }
    GameSettings& s = result.settings;
    ReadNumber(root, "lookSensitivity", GameSettings::kMinLookSensitivity, GameSettings::kMaxLookSensitivity,
               s.lookSensitivity, result, source);
    ReadBool(root, "invertLook", s.invertLook, result, source);
    ReadNumber(root, "fieldOfView", GameSettings::kMinFieldOfView, GameSettings::kMaxFieldOfView, s.fieldOfView, result,
               source);
    ReadNumber(root, "brightness", GameSettings::kMinBrightness, GameSettings::kMaxBrightness, s.brightness, result,
               source);
    ReadNumber(root, "voicesVolume", 0.0f, 1.0f, s.voicesVolume, result, source);
    ReadNumber(root, "effectsVolume", 0.0f, 1.0f, s.effectsVolume, result, source);
    ReadNumber(root, "musicVolume", 0.0f, 1.0f, s.musicVolume, result, source);
    ReadNumber(root, "ambienceVolume", 0.0f, 1.0f, s.ambienceVolume, result, source);
    ReadBool(root, "captions", s.captions, result, source);
    ReadBool(root, "voiceDirection", s.voiceDirection, result, source);
    ReadBool(root, "reduceFlicker", s.reduceFlicker, result, source);
    ReadBool(root, "showProgress", s.showProgress, result, source);
    ReadBool(root, "headphones", s.headphones, result, source);
    ReadBindings(root, "keys", s.bindings.keys, result, source, &AnyAction);
    ReadBindings(root, "buttons", s.bindings.buttons, result, source, &GameActionHasGamepadButton);
    // Only top-level names are compared. Their values are copied whole, whatever their type, for
    // SettingsToJson to start from.
    for (const auto& [key, value] : root.items())
        if (std::find(std::begin(kKnownEntries), std::end(kKnownEntries), key) == std::end(kKnownEntries))
            result.unknown[key] = value;
    return result;
}

// A missing file is the normal first run: defaults, no warning, and fileFound stays false. An
// empty file does exist, but its text is not JSON, so it takes the whole-file path below.
SettingsReadResult ReadSettingsFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    const std::string source = file.string();
    if (!fs::is_regular_file(file, ec)) {
        SettingsReadResult result;
        Warn(result, source, "", "is not a regular file, every setting is at its default.");
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        SettingsReadResult result;
        Warn(result, source, "", "cannot be read, every setting is at its default.");
        return result;
    }
    SettingsReadResult result = ParseSettingsText(text.str(), source);
    // Looking at the first warning is enough, as a whole-file warning comes alone. Bad single
    // entries do not lead to a copy.
    if (!result.warnings.empty() && result.warnings.front().entry.empty()) {
        // Keep what could not be read aside, so the next write does not destroy it unseen.
        fs::path aside = file;
        // Appends to the full name, giving "settings.json.broken"; an earlier copy is overwritten.
        // The original stays in place, and a failed copy does not stop the game from running on
        // defaults.
        aside += ".broken";
        fs::copy_file(file, aside, fs::copy_options::overwrite_existing, ec);
    }
    return result;
}

// Begins with the unknown entries and lays the known ones over them, so a known name always
// carries the current value. Floats widen to double exactly: a sensitivity at the 0.1f limit is
// stored as that very float and is still in range when read back.
json SettingsToJson(const GameSettings& s, const json& unknown) {
    json root = unknown.is_object() ? unknown : json::object();
    root["lookSensitivity"] = s.lookSensitivity;
    root["invertLook"] = s.invertLook;
    root["fieldOfView"] = s.fieldOfView;
    root["brightness"] = s.brightness;
    root["voicesVolume"] = s.voicesVolume;
    root["effectsVolume"] = s.effectsVolume;
    root["musicVolume"] = s.musicVolume;
    root["ambienceVolume"] = s.ambienceVolume;
    root["captions"] = s.captions;
    root["voiceDirection"] = s.voiceDirection;
    root["reduceFlicker"] = s.reduceFlicker;
    root["showProgress"] = s.showProgress;
    root["headphones"] = s.headphones;
    json keys = json::object(), buttons = json::object();
    for (std::size_t i = 0; i < kGameActionCount; ++i) {
        keys[std::string(kActions[i].name)] = engine::EnumName(s.bindings.keys[i]);
        // Leaves out the actions ReadBindings would refuse under "buttons", so a file written here
        // does not cause warnings about them when read.
        if (GameActionHasGamepadButton(static_cast<GameAction>(i)))
            buttons[std::string(kActions[i].name)] = engine::EnumName(s.bindings.buttons[i]);
    }
    root["keys"] = keys;
    root["buttons"] = buttons;
    return root;
}

bool WriteSettingsFile(const fs::path& file, const GameSettings& settings, const json& unknown) {
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, opening the temporary file fails
    // and is handled below.
    fs::create_directories(file.parent_path(), ec);
    // Same folder as the target, so the rename does not have to cross file systems.
    fs::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << SettingsToJson(settings, unknown).dump(2) << '\n';
        // Output is buffered, so a full disk may show only on flushing; the stream is tested after
        // it.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            engine::Log::Warning("Settings file " + file.string() +
                                 " cannot be written, the settings are kept for this run only.");
            return false;
        }
    }
    // The block above has closed the stream by now, which some platforms require before a file can
    // be renamed. The rename replaces an existing file.
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        engine::Log::Warning("Settings file " + file.string() + " cannot be replaced (" + ec.message() +
                             "), the settings are kept for this run only.");
        return false;
    }
    return true;
}

namespace {
// What names the settings file (Application::ConfigDataPath): the configuration folder given
// to the application, else the environment it falls back on. Scripts ask for the settings
// every frame; while these are unchanged the file is the same, found without building a path.
struct FileSource {
    fs::path configDir;
    std::string xdgConfigHome, home, tmpdir;

    // An unset variable counts the same as an empty one, matching what Now() stores.
    static bool Same(const char* variable, const std::string& kept) {
        const char* value = std::getenv(variable);
        return kept == (value ? value : "");
    }
    bool Unchanged() const {
        return engine::Application::Config().configDir == configDir && Same("XDG_CONFIG_HOME", xdgConfigHome) &&
               Same("HOME", home) && Same("TMPDIR", tmpdir);
    }
    // Copies the values into strings, because the pointer getenv returns may not outlive a later
    // change to the environment.
    static FileSource Now() {
        const auto env = [](const char* variable) {
            const char* value = std::getenv(variable);
            return std::string(value ? value : "");
        };
        return {engine::Application::Config().configDir, env("XDG_CONFIG_HOME"), env("HOME"), env("TMPDIR")};
    }
};

// `unknown` lives beside the settings so each write can put it back. `revision` starts at 0 and is
// 1 after the first load.
struct StoreState {
    bool loaded = false;
    FileSource source;
    fs::path file;
    GameSettings settings;
    json unknown = json::object();
    std::uint64_t revision = 0;
};

// Built on first call, so it does not depend on the order in which other static objects are set
// up.
StoreState& Store() {
    static StoreState state;
    return state;
}

// The gate to the store. The quick path returns while the source is unchanged; otherwise the path
// is worked out again, and the file is read only if that path differs or nothing is loaded. A
// changed variable that leads to the same path therefore costs no read and keeps the settings in
// memory.
StoreState& Loaded() {
    StoreState& state = Store();
    if (state.loaded && state.source.Unchanged()) return state;
    state.source = FileSource::Now();
    const fs::path file = SettingsStore::FilePath();
    if (!state.loaded || state.file != file) {
        SettingsReadResult read = ReadSettingsFile(file);
        state.settings = read.settings;
        state.unknown = std::move(read.unknown);
        state.file = file;
        state.loaded = true;
        // Counts every read, even one that yields equal values, so appliers run again after a
        // reload.
        ++state.revision;
    }
    return state;
}

// What the screen offers stays inside the ranges; a caller's value outside them is held at the
// nearest end, and one that is no number at all falls back to the default.
float Within(float value, float min, float max, float fallback) {
    return std::isfinite(value) ? std::clamp(value, min, max) : fallback;
}

// Treats values from code more gently than the file reader does: a field of view of 120 becomes
// 100 here, but 65 when it stands in the file. NaN or infinity becomes 65 here.
GameSettings Clamped(GameSettings s) {
    const GameSettings d;
    s.lookSensitivity = Within(s.lookSensitivity, GameSettings::kMinLookSensitivity, GameSettings::kMaxLookSensitivity,
                               d.lookSensitivity);
    s.fieldOfView = Within(s.fieldOfView, GameSettings::kMinFieldOfView, GameSettings::kMaxFieldOfView, d.fieldOfView);
    s.brightness = Within(s.brightness, GameSettings::kMinBrightness, GameSettings::kMaxBrightness, d.brightness);
    for (float* volume : {&s.voicesVolume, &s.effectsVolume, &s.musicVolume, &s.ambienceVolume})
        *volume = Within(*volume, 0.0f, 1.0f, 1.0f);
    return s;
}
}  // namespace

fs::path SettingsStore::FilePath() { return engine::Application::ConfigDataPath() / kFileName; }

// The reference is to the store's own object, so its contents change with a later Set() or
// re-read. Copy it to edit or to compare over time.
const GameSettings& SettingsStore::Current() { return Loaded().settings; }

// Takes effect in memory first. If the write fails, the new settings still hold for this run and
// the revision has already moved.
void SettingsStore::Set(const GameSettings& wanted) {
    StoreState& state = Loaded();
    // Clamping comes before the comparison, so asking for 120 while 100 is held counts as no
    // change. It also removes NaN, which never equals itself and would cause a write on every
    // call.
    const GameSettings settings = Clamped(wanted);
    if (state.settings == settings) return;
    state.settings = settings;
    ++state.revision;
    WriteSettingsFile(state.file, state.settings, state.unknown);
}

// Goes through Loaded(), so asking for the number is enough to notice a changed folder.
std::uint64_t SettingsStore::Revision() { return Loaded().revision; }

// Only drops the flag: the old settings and the revision stay until the next use reads the file
// and counts on from there.
void SettingsStore::Reload() { Store().loaded = false; }
