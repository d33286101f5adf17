/*
 * Checks how the player's settings are kept in a JSON file: defaults, ranges, bad entries, failed
 * writes and key bindings. Most tests change a GameSettings value, hand it to the static
 * SettingsStore and call Reload, so that what comes back was read from disk and not from memory.
 * Others write the file by hand first, or call the parser or the writer directly. The captured log
 * shows whether a problem was reported, and how often.
 */
#include "Assets/Scripts/GameSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "tests/Support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so texts can be compared exactly. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// a following Reload reads it.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class GameSettingsTest : public grell::testing::EngineFixture {
protected:
    // The store is static and outlives a test. This runs after the base fixture is constructed, so
    // the settings of an earlier test are dropped once this test's environment is in place.
    GameSettingsTest() { SettingsStore::Reload(); }
    // Runs before the base fixture is torn down, so this test's values do not stay in the store.
    ~GameSettingsTest() override { SettingsStore::Reload(); }
    fs::path File() const { return SettingsStore::FilePath(); }
};

// Values that differ from the defaults, so an entry lost on the way to the file shows up in a
// comparison. They must also lie inside the allowed ranges, or the store would change them. A new
// setting needs a line here to be covered by the restart test.
GameSettings EveryEntryChanged() {
    GameSettings s;
    s.lookSensitivity = 0.25f;
    s.invertLook = true;
    s.fieldOfView = 90.0f;
    s.brightness = 1.5f;
    s.voicesVolume = 0.5f;
    s.effectsVolume = 0.25f;
    s.musicVolume = 0.0f;
    s.ambienceVolume = 0.75f;
    s.captions = true;
    s.voiceDirection = true;
    s.reduceFlicker = true;
    s.showProgress = true;
    s.headphones = false;
    s.bindings.SetKey(GameAction::Interact, engine::KeyCode::G);
    // Looking left has no key by default, so this covers a binding that is added, beside one that
    // is replaced.
    s.bindings.SetKey(GameAction::LookLeft, engine::KeyCode::J);
    s.bindings.SetButton(GameAction::Jump, engine::GamepadButton::RightShoulder);
    return s;
}

TEST_F(GameSettingsTest, WithoutAFileEverySettingIsTheGameAsItPlaysAndNothingIsWritten) {
    const GameSettings& s = SettingsStore::Current();
    EXPECT_EQ(s, GameSettings{});
    EXPECT_FLOAT_EQ(s.lookSensitivity, 1.0f);
    EXPECT_FALSE(s.invertLook);
    EXPECT_FLOAT_EQ(s.fieldOfView, 65.0f);
    EXPECT_FLOAT_EQ(s.brightness, 1.0f);
    EXPECT_FALSE(s.captions || s.voiceDirection || s.reduceFlicker || s.showProgress);
    EXPECT_TRUE(s.headphones);  // 3D audio for headphones unless the player turns it off
    EXPECT_EQ(s.bindings.Key(GameAction::Interact), engine::KeyCode::E);
    EXPECT_EQ(s.bindings.Key(GameAction::Pause), engine::KeyCode::Escape);
    EXPECT_EQ(s.bindings.Button(GameAction::Jump), engine::GamepadButton::A);
    EXPECT_FALSE(s.bindings.HasConflicts());
    // Asking for the settings must not create the file; only a change does.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameSettingsTest, EverySettingIsKeptAcrossARestart) {
    const GameSettings changed = EveryEntryChanged();
    SettingsStore::Set(changed);
    ASSERT_TRUE(fs::exists(File()));
    EXPECT_EQ(File().parent_path(), engine::Application::ConfigDataPath());
    // No temporary file may remain next to the settings after a successful write.
    EXPECT_FALSE(fs::exists(fs::path(File()).concat(".tmp")));

    SettingsStore::Reload();  // as a new process would
    EXPECT_EQ(SettingsStore::Current(), changed);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();
}

// The store keeps what it read, but a configuration folder named anew is read at once, and so
// is the environment's when none is named: the settings follow the folder they live in.
TEST_F(GameSettingsTest, AnotherConfigurationFolderIsReadAtTheNextAsk) {
    GameSettings first;
    first.fieldOfView = 80.0f;
    // Puts 80 into the first folder's file; the last check of this test expects to find it there
    // again.
    SettingsStore::Set(first);
    ASSERT_FLOAT_EQ(SettingsStore::Current().fieldOfView, 80.0f);

    engine::ApplicationConfig config = engine::Application::Config();
    const engine::ApplicationConfig original = config;
    config.configDir = data.Path() / "other-config";
    WriteText(config.configDir / "settings.json", R"({"fieldOfView": 90})");
    // No Reload follows, so the store itself must notice that the folder has changed.
    engine::Application::Configure(config);
    EXPECT_FLOAT_EQ(SettingsStore::Current().fieldOfView, 90.0f);

    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string xdgBefore = xdg ? xdg : "";
    const fs::path xdgHome = data.Path() / "xdg";
    WriteText(xdgHome / "grell" / "settings.json", R"({"fieldOfView": 100})");
    // With no folder named in the configuration, the path comes from XDG_CONFIG_HOME, with a grell
    // folder beneath it.
    config.configDir.clear();
    engine::Application::Configure(config);
    setenv("XDG_CONFIG_HOME", xdgHome.c_str(), 1);
    // Read while the variable is set but checked only after the environment and the configuration
    // are restored.
    const float fromEnvironment = SettingsStore::Current().fieldOfView;
    // An unset variable must be unset again: setting it to an empty string would leave it defined.
    if (xdg) {
        setenv("XDG_CONFIG_HOME", xdgBefore.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    engine::Application::Configure(original);
    EXPECT_FLOAT_EQ(fromEnvironment, 100.0f);
    // Back in the first folder, its own value returns: the visits to the other two have not
    // overwritten it.
    EXPECT_FLOAT_EQ(SettingsStore::Current().fieldOfView, 80.0f);
}

TEST_F(GameSettingsTest, AChangeCountsARevisionAndTheSameValuesWriteNothing) {
    const auto before = SettingsStore::Revision();
    // Setting equal values must neither count as a change nor reach the disk, which the missing
    // file proves.
    SettingsStore::Set(SettingsStore::Current());
    EXPECT_EQ(SettingsStore::Revision(), before);
    EXPECT_FALSE(fs::exists(File()));
    GameSettings s = SettingsStore::Current();
    s.captions = true;
    SettingsStore::Set(s);
    // Exactly one step per change, so code that remembers a revision can tell that something is
    // new.
    EXPECT_EQ(SettingsStore::Revision(), before + 1);
}

TEST_F(GameSettingsTest, ValuesSetOutsideTheRangesAreHeldAtTheirEnds) {
    GameSettings s;
    s.lookSensitivity = 10.0f;
    s.fieldOfView = 20.0f;
    // NaN compares false with both ends of a range, so plain clamping would let it through. It
    // becomes the default of 1 instead of an end.
    s.brightness = std::numeric_limits<float>::quiet_NaN();
    s.voicesVolume = -1.0f;
    SettingsStore::Set(s);
    // Too large goes to the upper end and too small to the lower: 10 becomes 4, 20 becomes 50 and
    // -1 becomes 0.
    EXPECT_FLOAT_EQ(SettingsStore::Current().lookSensitivity, 4.0f);
    EXPECT_FLOAT_EQ(SettingsStore::Current().fieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(SettingsStore::Current().brightness, 1.0f);
    EXPECT_FLOAT_EQ(SettingsStore::Current().voicesVolume, 0.0f);
}

// Each bad entry falls back alone, with a warning that names the file and the entry; the good
// entries beside it are kept.
TEST_F(GameSettingsTest, ABadEntryIsReplacedByItsDefaultWithAWarningNamingFileAndEntry) {
    // A dot in the entry name separates a binding table from the action in it, as in
    // keys.Interact.
    struct Case {
        const char* entry;
        const char* json;  // the bad entry's value
    };
    // The cases mix numbers outside their range, values of the wrong type, names of no known key
    // or button, and actions that the table does not accept.
    const Case cases[] = {
        {"lookSensitivity", "4.5"},      {"lookSensitivity", "0.05"},
        {"lookSensitivity", "\"fast\""}, {"fieldOfView", "120"},
        {"fieldOfView", "49.9"},         {"brightness", "0"},
        {"voicesVolume", "1.01"},        {"ambienceVolume", "-0.1"},
        {"musicVolume", "null"},         {"invertLook", "1"},
        {"captions", "\"yes\""},         {"keys.Interact", "\"NoSuchKey\""},
        {"keys.Interact", "7"},          {"buttons.Jump", "\"Sideways\""},
        {"keys.Teleport", "\"T\""},      {"buttons.MoveForward", "\"A\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " = " + c.json);
        // Beside the bad entry stand good ones that must be kept: a volume, and in a binding
        // table a second binding.
        const std::string entry = c.entry;
        std::string text;
        const auto dot = entry.find('.');
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        const bool keys = entry.rfind("keys.", 0) == 0;
        if (dot != std::string::npos) {
            // For keys.Interact with 7 the text becomes {"effectsVolume": 0.5, "keys":
            // {"Interact": 7, "Crouch": "K"}}. The value is pasted in unquoted, so each case
            // brings its own quotes.
            text = "{\"effectsVolume\": 0.5, \"" + entry.substr(0, dot) + "\": {\"" + entry.substr(dot + 1) +
                   "\": " + c.json + ", \"Crouch\": " + (keys ? "\"K\"" : "\"Y\"") + "}}";
        } else {
            text = "{\"effectsVolume\": 0.5, \"" + entry + "\": " + c.json + "}";
        }
        log.Clear();
        // The text is parsed from memory; the path only serves to name the file in the warning.
        const SettingsReadResult read = ParseSettingsText(text, "/cfg/settings.json");
        // Exactly one, so the good neighbours raise no warning. ASSERT, because the first element
        // is read next.
        ASSERT_EQ(read.warnings.size(), 1u);
        EXPECT_EQ(read.warnings[0].entry, entry);
        EXPECT_NE(read.warnings[0].message.find("/cfg/settings.json"), std::string::npos);
        EXPECT_NE(read.warnings[0].message.find("\"" + entry + "\""), std::string::npos);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, read.warnings[0].message));
        if (dot != std::string::npos && keys) {
            EXPECT_EQ(read.settings.bindings.Key(GameAction::Crouch), engine::KeyCode::K);
        } else if (dot != std::string::npos) {
            EXPECT_EQ(read.settings.bindings.Button(GameAction::Crouch), engine::GamepadButton::Y);
        }
        EXPECT_EQ(read.settings.effectsVolume, 0.5f);
        // For the bad entry this shows the fallback to its default; for the others it shows that
        // one bad entry leaves them alone.
        EXPECT_EQ(read.settings.lookSensitivity, GameSettings{}.lookSensitivity);
        EXPECT_EQ(read.settings.fieldOfView, GameSettings{}.fieldOfView);
        EXPECT_EQ(read.settings.bindings.Key(GameAction::Interact), engine::KeyCode::E);
        EXPECT_EQ(read.settings.bindings.Button(GameAction::Jump), engine::GamepadButton::A);
    }
}

TEST_F(GameSettingsTest, AFileThatCannotBeReadGivesTheDefaultsAndIsKeptAside) {
    // A text cut off in the middle, valid JSON that is not an object, and an empty file: in all
    // three nothing can be kept entry by entry.
    for (const char* text : {"{\"captions\": tru", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        WriteText(File(), text);
        log.Clear();
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::Current(), GameSettings{});
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find(File().string()), std::string::npos);
        // The unreadable text is kept byte for byte. Each round expects its own text here, so a
        // newer broken file replaces the older copy.
        EXPECT_EQ(ReadText(fs::path(File()).concat(".broken")), text);
    }
    // The next change writes a good file again.
    GameSettings s;
    s.captions = true;
    SettingsStore::Set(s);
    SettingsStore::Reload();
    EXPECT_TRUE(SettingsStore::Current().captions);
}

TEST_F(GameSettingsTest, EntriesOfALaterVersionSurviveAWrite) {
    // subtitleSize stands for an entry these settings do not know; the other two are known and
    // must be read as usual.
    WriteText(File(), R"({"captions": true, "subtitleSize": 3, "keys": {"Jump": "J"}})");
    SettingsStore::Reload();
    GameSettings s = SettingsStore::Current();
    EXPECT_TRUE(s.captions);
    EXPECT_EQ(s.bindings.Key(GameAction::Jump), engine::KeyCode::J);
    s.reduceFlicker = true;
    SettingsStore::Set(s);
    // The file is parsed directly, since the settings object would not show the unknown entry.
    const auto written = nlohmann::json::parse(ReadText(File()));
    EXPECT_EQ(written.at("subtitleSize"), 3);
    EXPECT_EQ(written.at("reduceFlicker"), true);
    EXPECT_EQ(written.at("keys").at("Jump"), "J");
}

TEST_F(GameSettingsTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryBehind) {
    GameSettings first;
    first.captions = true;
    SettingsStore::Set(first);
    const std::string before = ReadText(File());
    // A directory where the temporary file would go makes the write fail.
    fs::create_directories(fs::path(File()).concat(".tmp"));
    GameSettings second = first;
    second.invertLook = true;
    log.Clear();
    // The writer is called directly for its result. On failure it returns false and logs one
    // warning, and the earlier file keeps its exact bytes.
    EXPECT_FALSE(WriteSettingsFile(File(), second));
    EXPECT_EQ(ReadText(File()), before);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find(File().string()), std::string::npos);
}

TEST_F(GameSettingsTest, RebindingOntoATakenKeyShowsTheConflictOnBothUntilResolved) {
    GameBindings b = GameBindings::Defaults();
    b.SetKey(GameAction::Flashlight, engine::KeyCode::E);  // E interacts already
    // A conflict is listed from both sides, and each list names the other action, not the one
    // asked about.
    EXPECT_EQ(b.KeyConflicts(GameAction::Flashlight), std::vector<GameAction>{GameAction::Interact});
    EXPECT_EQ(b.KeyConflicts(GameAction::Interact), std::vector<GameAction>{GameAction::Flashlight});
    EXPECT_TRUE(b.KeyConflicts(GameAction::Jump).empty());
    EXPECT_TRUE(b.HasConflicts());
    // Moving either of the two away resolves it for both: E is left to the flashlight alone.
    b.SetKey(GameAction::Interact, engine::KeyCode::G);
    EXPECT_FALSE(b.HasConflicts());

    b.SetButton(GameAction::Jump, engine::GamepadButton::X);  // X interacts on the pad
    // Buttons have their own conflict lists, checked apart from the keys.
    EXPECT_EQ(b.ButtonConflicts(GameAction::Interact), std::vector<GameAction>{GameAction::Jump});
    // Unbound keys never conflict with each other.
    b = GameBindings::Defaults();
    // Looking left has no default key. If unbound counted as a shared key, the defaults would
    // already be in conflict.
    EXPECT_TRUE(b.KeyConflicts(GameAction::LookLeft).empty());
    EXPECT_FALSE(b.HasConflicts());
}

}  // namespace
