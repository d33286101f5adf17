/*
 * Draws the settings menu in immediate mode and turns keyboard, gamepad and pointer input into
 * settings changes. Rows builds the current page as a list of labels, values and callbacks, and
 * focus, input and drawing all index that list. Most callbacks go through Edit into SettingsStore,
 * and Update calls Apply when the store's revision differs from the one last applied; the language
 * goes through the SDK instead. OnGUI only records a pointer hit in pointerAction_, and the next
 * Update carries it out ahead of navigation keys.
 */
#include "Assets/Scripts/SettingsScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "Assets/Scripts/GameInput.h"
#include "Assets/Scripts/LocalizationService.h"
#include "Assets/Scripts/LocalizeSetting.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GUI.h"
#include "Runtime/Master/VantorSDK.h"

using dorvane::VantorGames::VantorSDK;
using dorvane::VantorGames::Interfaces::LanguageType;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

namespace {

// A missing, empty or failed translation gives back the term itself, so each term must also read
// well as English text.
std::string Tr(std::string_view term) {
    try {
        if (auto text = LocalizationService::Manager().TryGetTranslation(term); text && !text->empty()) return *text;
    } catch (const std::exception&) {
        // Without the shipped terms the screen still works, in English.
    }
    return std::string(term);
}

// Rounded, not cut, so a gain a hair under 0.3 still reads 30%.
std::string Percent(float gain) { return std::to_string(static_cast<int>(std::lround(gain * 100.0f))) + "%"; }

std::string Fixed(float value, int decimals, const char* suffix) {
    char text[32];
    // snprintf cuts the text at 31 characters and still terminates it. A value of 1.25 with 2
    // decimals and "x" gives "1.25x".
    std::snprintf(text, sizeof text, "%.*f%s", decimals, static_cast<double>(value), suffix);
    return text;
}

std::string OnOff(bool on) { return Tr(on ? "On" : "Off"); }

// "System" first, then the languages the game ships, each named in itself.
struct LanguageChoice {
    std::optional<LanguageType> type;
    const char* name;
};
// The entry without a type must stay at index 0: LanguageIndex returns 0 for it and starts its
// search at 1.
const std::array<LanguageChoice, 7> kLanguages{{
    {std::nullopt, "System"},
    {LanguageType::English, "English"},
    {LanguageType::Russian, "Русский"},
    {LanguageType::Turkish, "Türkçe"},
    {LanguageType::German, "Deutsch"},
    {LanguageType::Spanish, "Español"},
    {LanguageType::French, "Français"},
}};

// LanguageIndex takes a stored key as an explicit choice, and SetLanguage deletes it to return to
// "System".
std::string LanguageKey() { return engine::EnumName(VantorSDK::Platform()->Current()) + "-language-current"; }

// The next value of a stepped range, held at its ends.
float Step(float value, float step, float min, float max, int direction) {
    // Snaps to a multiple of the step counted from zero, so rounding errors do not pile up over
    // many presses. From 62 with a step of 5, going up gives 67 / 5 = 13.4, rounded to 13, so 65.
    const float next = std::round((value + step * static_cast<float>(direction)) / step) * step;
    return std::clamp(next, min, max);
}

std::string KeyLabel(KeyCode key) { return key == KeyCode::None ? "-" : engine::EnumName(key); }
std::string ButtonLabel(GamepadButton button) { return button == GamepadButton::None ? "-" : engine::EnumName(button); }

// Navigation this frame, from the keyboard and the gamepad's D-pad and face buttons.
bool Up() { return Input::GetKeyDown(KeyCode::UpArrow) || Input::GetButtonDown(GamepadButton::DPadUp); }
bool Down() { return Input::GetKeyDown(KeyCode::DownArrow) || Input::GetButtonDown(GamepadButton::DPadDown); }
bool Left() { return Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetButtonDown(GamepadButton::DPadLeft); }
bool Right() { return Input::GetKeyDown(KeyCode::RightArrow) || Input::GetButtonDown(GamepadButton::DPadRight); }
bool Confirmed() {
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
           Input::GetButtonDown(GamepadButton::A);
}
// Escape is left out because it closes the pause menu, and Update then closes this screen with it.
bool BackPressed() { return Input::GetKeyDown(KeyCode::Backspace) || Input::GetButtonDown(GamepadButton::B); }

}  // namespace

void SettingsScreen::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("pauseMenu", pauseMenu);
    visitor.Field("playerCamera", playerCamera);
    visitor.Field("mixer", mixer);
}

const std::vector<float>& SettingsScreen::SensitivitySteps() {
    // Must stay in ascending order, because the sensitivity row finds its place with a binary
    // search.
    static const std::vector<float> steps{0.1f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 3.0f, 4.0f};
    return steps;
}

float SettingsScreen::GainToDecibels(float gain) {
    // Written as a negation so that NaN lands here too, and log10 never sees zero or a negative
    // gain.
    if (!(gain > 0.0001f)) return -80.0f;
    // Gains above 1 count as 1, so nothing is boosted. A gain of 0.5 gives about -6 dB and 0.1
    // gives -20 dB; at 0.0001 the formula reaches -80, where it meets the branch above.
    return std::max(20.0f * std::log10(std::min(gain, 1.0f)), -80.0f);
}

void SettingsScreen::Apply(const GameSettings& s) {
    // Without a mixer the volumes are skipped and the other settings still apply.
    if (mixer) {
        mixer->SetFloat("VoicesVolume", GainToDecibels(s.voicesVolume));
        mixer->SetFloat("EffectsVolume", GainToDecibels(s.effectsVolume));
        mixer->SetFloat("MusicVolume", GainToDecibels(s.musicVolume));
        mixer->SetFloat("AmbienceVolume", GainToDecibels(s.ambienceVolume));
    }
    engine::RenderSettings::SetDisplayGamma(s.brightness);
    if (engine::Camera* camera = playerCamera.Get()) camera->fieldOfView = s.fieldOfView;
    GameInput::ApplyMoveBindings(s.bindings);
    // Marks this revision as done; otherwise Update would apply the same settings again every
    // frame.
    appliedRevision_ = SettingsStore::Revision();
}

// Puts the stored settings into effect with the scene, even if the screen is never opened.
void SettingsScreen::Start() { Apply(SettingsStore::Current()); }

void SettingsScreen::Open() {
    // Opening twice must not reset the page and focus, nor look for the event system again.
    if (open_) return;
    open_ = true;
    page_ = Page::Main;
    focus_ = 0;
    capturing_.reset();
    pointerAction_.reset();
    // OnGUI ignores a press in this same frame, since it may be the one that opened the screen.
    openedFrame_ = engine::Time::FrameCount();
    pressSeen_ = false;
    // With the event system off, the UI behind this screen does not react to the same keys and
    // clicks.
    EnableEventSystem(false);
}

void SettingsScreen::Close() {
    // OnDisable calls this in any state, so a screen that is not open leaves the event system
    // alone.
    if (!open_) return;
    open_ = false;
    capturing_.reset();
    EnableEventSystem(true);
}

void SettingsScreen::OnDisable() { Close(); }

void SettingsScreen::EnableEventSystem(bool enabled) {
    if (!enabled) {
        engine::EventSystem* events = engine::Engine::Current().FindObjectOfType<engine::EventSystem>();
        // Remembers the event system only if it was enabled, so closing does not switch on one
        // that was already off.
        if (events && events->Enabled()) {
            events->SetEnabled(false);
            disabledEventSystem_ = events;
        }
        return;
    }
    // Looked up through the reference because the event system may have been destroyed while the
    // screen was open.
    if (engine::EventSystem* events = disabledEventSystem_.Get()) events->SetEnabled(true);
    disabledEventSystem_ = nullptr;
}

void SettingsScreen::Edit(const std::function<void(GameSettings&)>& edit) {
    // The edit works on a copy, so the store receives one complete set of values.
    GameSettings s = SettingsStore::Current();
    edit(s);
    SettingsStore::Set(s);
}

int SettingsScreen::LanguageIndex() const {
    if (!VantorSDK::IsInitialized()) return 0;
    // Without a stored key the current language was not picked here, so the row shows "System" and
    // not that language's name.
    if (!VantorSDK::Prefs()->HasKey(LanguageKey())) return 0;
    const LanguageType current = VantorSDK::Language()->Current();
    for (std::size_t i = 1; i < kLanguages.size(); ++i)
        if (kLanguages[i].type == current) return static_cast<int>(i);
    // A current language that is not in the list also falls back to "System".
    return 0;
}

void SettingsScreen::SetLanguage(int index) {
    if (!VantorSDK::IsInitialized()) return;
    const int count = static_cast<int>(kLanguages.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. With 7 entries, -1 becomes 6 (the last language) and 7 becomes 0.
    index = ((index % count) + count) % count;
    if (const auto type = kLanguages[static_cast<std::size_t>(index)].type) {
        VantorSDK::Language()->SetCurrent(*type);
    } else {
        // "System": forget the choice, so the device's language speaks again.
        VantorSDK::Prefs()->DeleteKey(LanguageKey());
        VantorSDK::Prefs()->Save();
    }
    // Reads the language after either branch, so a restored system language reaches the texts as
    // well as a chosen one.
    LocalizationService::Manager().SetCurrentLanguage(
        LocalizeSetting::LanguageNameFor(VantorSDK::Language()->Current()));
}

std::vector<SettingsScreen::Row> SettingsScreen::Rows() const {
    const GameSettings& s = SettingsStore::Current();
    std::vector<Row> rows;
    // The callbacks change the screen although building the list does not. They hold a plain
    // pointer, so a row must not outlive the screen.
    auto* self = const_cast<SettingsScreen*>(this);
    if (page_ == Page::Controls) {
        for (std::size_t i = 0; i < kGameActionCount; ++i) {
            const auto action = static_cast<GameAction>(i);
            Row row;
            row.label = Tr(GameActionTerm(action));
            row.value = KeyLabel(s.bindings.Key(action));
            if (GameActionHasGamepadButton(action)) row.value += "  /  " + ButtonLabel(s.bindings.Button(action));
            // A conflict only changes the colour of the row's text in OnGUI; the binding stays in
            // place.
            row.conflict = !s.bindings.KeyConflicts(action).empty() || !s.bindings.ButtonConflicts(action).empty();
            if (capturing_ == action) row.value = Tr("Press a key or button");
            // Only arms the capture. CaptureBinding first runs in the next Update, so the press
            // that confirmed the row is not bound itself.
            row.confirm = [self, action] { self->capturing_ = action; };
            rows.push_back(std::move(row));
        }
        rows.push_back({Tr("Reset to defaults"), "", false, nullptr,
                        [self] { self->Edit([](GameSettings& g) { g.bindings = GameBindings::Defaults(); }); }});
        rows.push_back({Tr("Back"), "", false, nullptr, [self] { self->Back(); }});
        return rows;
    }

    auto toggle = [self](bool GameSettings::*member) {
        return [self, member] { self->Edit([member](GameSettings& g) { g.*member = !(g.*member); }); };
    };
    // A switch has two states, so left and right both flip it and the direction is ignored.
    auto toggleChange = [self](bool GameSettings::*member) {
        return [self, member](int) { self->Edit([member](GameSettings& g) { g.*member = !(g.*member); }); };
    };
    auto volume = [&](const char* term, float GameSettings::*member) {
        // Captures by value because the callback is kept in the row after this helper has
        // returned.
        auto change = [self, member](int direction) {
            self->Edit(
                [member, direction](GameSettings& g) { g.*member = Step(g.*member, 0.1f, 0.0f, 1.0f, direction); });
        };
        rows.push_back({Tr(term), Percent(s.*member), false, change, nullptr});
    };
    auto flag = [&](const char* term, bool GameSettings::*member) {
        rows.push_back({Tr(term), OnOff(s.*member), false, toggleChange(member), toggle(member)});
    };

    rows.push_back({Tr("Look sensitivity"), Fixed(s.lookSensitivity, 2, "x"), false,
                    [self](int direction) {
                        self->Edit([direction](GameSettings& g) {
                            const auto& steps = SensitivitySteps();
                            // The nearest step at or beyond the current value in that direction.
                            auto it = std::lower_bound(steps.begin(), steps.end(), g.lookSensitivity - 1e-4f);
                            // The small tolerance lets a stored value match its own step despite
                            // float error: 1.0 gives index 4, from which right leads to 1.25 and
                            // left to 0.75.
                            int index = static_cast<int>(it - steps.begin());
                            if (direction < 0 && (it == steps.end() || *it > g.lookSensitivity + 1e-4f)) ++index;
                            // Holds at the first and last step instead of wrapping.
                            index = std::clamp(index + direction, 0, static_cast<int>(steps.size()) - 1);
                            g.lookSensitivity = steps[static_cast<std::size_t>(index)];
                        });
                    },
                    nullptr});
    flag("Invert vertical look", &GameSettings::invertLook);
    rows.push_back({Tr("Field of view"), Fixed(s.fieldOfView, 0, "°"), false,
                    [self](int direction) {
                        self->Edit([direction](GameSettings& g) {
                            g.fieldOfView = Step(g.fieldOfView, 5.0f, GameSettings::kMinFieldOfView,
                                                 GameSettings::kMaxFieldOfView, direction);
                        });
                    },
                    nullptr});
    // Must remain the fourth row: OnGUI shows the calibration sign when the focus is at index 3.
    rows.push_back({Tr("Brightness"), Fixed(s.brightness, 1, ""), false,
                    [self](int direction) {
                        self->Edit([direction](GameSettings& g) {
                            g.brightness = Step(g.brightness, 0.1f, GameSettings::kMinBrightness,
                                                GameSettings::kMaxBrightness, direction);
                        });
                    },
                    nullptr});
    volume("Voices volume", &GameSettings::voicesVolume);
    volume("Effects volume", &GameSettings::effectsVolume);
    volume("Music volume", &GameSettings::musicVolume);
    volume("Ambience volume", &GameSettings::ambienceVolume);
    flag("Captions", &GameSettings::captions);
    flag("Show where the voice comes from", &GameSettings::voiceDirection);
    flag("Reduce flicker", &GameSettings::reduceFlicker);
    const int language = LanguageIndex();
    // "System" is translated, while the languages keep their own names so that a player can
    // recognise them in any language. Confirming moves to the next one, and the list wraps in
    // SetLanguage.
    rows.push_back({Tr("Language"),
                    language == 0 ? Tr("System") : std::string(kLanguages[static_cast<std::size_t>(language)].name),
                    false, [self, language](int direction) { self->SetLanguage(language + direction); },
                    [self, language] { self->SetLanguage(language + 1); }});
    flag("Show progress", &GameSettings::showProgress);
    flag("Headphones (3D audio)", &GameSettings::headphones);
    rows.push_back({Tr("Controls"), "", false, nullptr, [self] {
                        self->page_ = Page::Controls;
                        // The two pages differ in length and content, so the old index would mean
                        // nothing there.
                        self->focus_ = 0;
                    }});
    rows.push_back({Tr("Back"), "", false, nullptr, [self] { self->Back(); }});
    return rows;
}

// Builds the whole list to count it, so the number follows the current page.
int SettingsScreen::RowCount() const { return static_cast<int>(Rows().size()); }

std::string SettingsScreen::FocusedLabel() const {
    const auto rows = Rows();
    return focus_ >= 0 && focus_ < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(focus_)].label : "";
}

std::string SettingsScreen::FocusedValue() const {
    const auto rows = Rows();
    return focus_ >= 0 && focus_ < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(focus_)].value : "";
}

void SettingsScreen::Change(int direction) {
    // The list is a local copy, so the callback stays valid while it changes the page or the
    // settings.
    auto rows = Rows();
    if (focus_ < 0 || focus_ >= static_cast<int>(rows.size())) return;
    // Rows without a change callback, such as those on the controls page, ignore left and right.
    if (auto& change = rows[static_cast<std::size_t>(focus_)].change) change(direction);
}

void SettingsScreen::Confirm() {
    auto rows = Rows();
    if (focus_ < 0 || focus_ >= static_cast<int>(rows.size())) return;
    Row& row = rows[static_cast<std::size_t>(focus_)];
    // A row that can only be stepped goes one step up on confirm, so clicking a volume label
    // raises it by 10% until it reaches 100%.
    if (row.confirm)
        row.confirm();
    else if (row.change)
        row.change(+1);
}

void SettingsScreen::Back() {
    capturing_.reset();
    if (page_ == Page::Controls) {
        page_ = Page::Main;
        // The page has to be switched first, because RowCount counts the current one. The main
        // page has 16 rows, so this is index 14.
        focus_ = RowCount() - 2;  // the "Controls" row
        return;
    }
    Close();
}

void SettingsScreen::CaptureBinding() {
    const GameAction action = *capturing_;
    // Checked before the scan, so Backspace cancels the capture and cannot be bound.
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        capturing_.reset();
        return;
    }
    // The range ends before Mouse0, so mouse buttons are not picked up. If two keys go down in one
    // frame, the one with the lower code wins, and any key wins over a gamepad button.
    for (int k = static_cast<int>(KeyCode::A); k < static_cast<int>(KeyCode::Mouse0); ++k) {
        const auto key = static_cast<KeyCode>(k);
        if (!Input::GetKeyDown(key)) continue;
        Edit([action, key](GameSettings& g) { g.bindings.SetKey(action, key); });
        capturing_.reset();
        return;
    }
    for (int b = static_cast<int>(GamepadButton::A); b < static_cast<int>(GamepadButton::Count); ++b) {
        const auto button = static_cast<GamepadButton>(b);
        if (!Input::GetButtonDown(button)) continue;
        if (GameActionHasGamepadButton(action))
            Edit([action, button](GameSettings& g) { g.bindings.SetButton(action, button); });
        // A button pressed for an action that has no gamepad binding ends the capture and changes
        // nothing. If nothing was pressed at all, the capture stays armed for the next frame.
        capturing_.reset();
        return;
    }
}

void SettingsScreen::Update() {
    // Comes before the open check so that changes made elsewhere take effect while the screen is
    // closed.
    if (SettingsStore::Revision() != appliedRevision_) Apply(SettingsStore::Current());
    if (!open_) return;
    // Opened from the pause menu: Escape closing the pause menu closes this screen too.
    if (pauseMenu && !pauseMenu->ActiveSelf()) {
        Close();
        return;
    }
    // A capture takes the whole frame; otherwise an arrow key being bound would also move the
    // focus.
    if (capturing_) {
        CaptureBinding();
        // Drops a click made during the capture, so it does not act once the capture ends.
        pointerAction_.reset();
        return;
    }
    const int count = RowCount();
    if (pointerAction_) {
        // The index comes from an earlier OnGUI, so it is fitted to the list as it stands now.
        focus_ = std::clamp(pointerAction_->first, 0, count - 1);
        // Zero stands for a click on the label, -1 and +1 for the two arrows.
        const int what = pointerAction_->second;
        pointerAction_.reset();
        if (what == 0)
            Confirm();
        else
            Change(what);
    } else if (Up()) {
        // Adding count - 1 steps back without going negative: with 16 rows, up from row 0 gives
        // 15.
        focus_ = (focus_ + count - 1) % count;
    } else if (Down()) {
        focus_ = (focus_ + 1) % count;
    } else if (Left()) {
        Change(-1);
    } else if (Right()) {
        Change(+1);
    } else if (Confirmed()) {
        Confirm();
    } else if (BackPressed()) {
        Back();
    }
    // Lets an edit made above take effect in the same frame. A captured binding has returned
    // earlier and is applied by the first check of the next Update.
    if (SettingsStore::Revision() != appliedRevision_) Apply(SettingsStore::Current());
}

void SettingsScreen::OnGUI() {
    if (!open_) return;
    // Only a press that began while the screen was up counts: the click (or tap) that opened
    // it may still be released over a row, and confirms nothing.
    const bool pressedNow = Input::GetMouseButtonDown(0) ||
                            (Input::TouchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began);
    // Stays set until the screen is opened again, so one fresh press makes the pointer live for
    // good.
    if (pressedNow && engine::Time::FrameCount() != openedFrame_) pressSeen_ = true;
    const bool pointerLive = pressSeen_;
    const auto rows = Rows();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // The layout is designed for 1280 x 720, and 1920 x 1080 gives 1.5. The floor of 0.5 also
    // keeps the upper row limit below at 22, above its lower limit of 18, as std::clamp requires.
    const float scale = std::max(std::min(width / 1280.0f, height / 720.0f), 0.5f);
    const float panelWidth = std::min(width * 0.94f, 900.0f * scale);
    const float titleHeight = 56.0f * scale;
    // Shares 90% of the screen height, less the title, among the rows. At 1280 x 720 the 16 main
    // rows get (648 - 56) / 16 = 37 pixels each.
    const float rowHeight =
        std::clamp((height * 0.9f - titleHeight) / static_cast<float>(rows.size()), 18.0f, 44.0f * scale);
    const float panelHeight = titleHeight + rowHeight * static_cast<float>(rows.size()) + 12.0f * scale;
    const float left = (width - panelWidth) * 0.5f;
    // A panel taller than the screen starts at the top edge, so the title stays visible.
    const float top = std::max((height - panelHeight) * 0.5f, 0.0f);
    const int font = std::max(static_cast<int>(rowHeight * 0.52f), 11);

    engine::GUIStyle panel;
    panel.normal.background = {0.02f, 0.015f, 0.02f, 0.96f};
    engine::GUI::Box({0, 0, width, height}, "", panel);
    engine::GUIStyle title;
    title.fontSize = static_cast<int>(34.0f * scale);
    title.normal.textColor = {0.93f, 0.9f, 0.86f, 1.0f};
    title.alignment = engine::TextAnchor::MiddleCenter;
    engine::GUI::Box({left, top, panelWidth, titleHeight}, Tr(page_ == Page::Controls ? "Controls" : "Settings"),
                     title);

    // The brightness calibration: a sign on black at the darkness of the house's shadows, shown
    // as the final pass will show it; the player sets it barely visible.
    if (page_ == Page::Main && focus_ == 3) {
        const float side = titleHeight * 0.9f;
        engine::GUIStyle black;
        black.normal.background = {0.0f, 0.0f, 0.0f, 1.0f};
        engine::GUI::Box({left + panelWidth - side * 6.0f, top + titleHeight * 0.05f, side * 2.4f, side}, "", black);
        // Raising to 1 / brightness is a gamma curve: the level is 0.012 at brightness 1 and about
        // 0.025 at 1.2, so the sign lightens as the player raises the setting.
        const float level = std::pow(0.012f, 1.0f / SettingsStore::Current().brightness);
        engine::GUIStyle sign;
        sign.fontSize = static_cast<int>(side * 0.5f);
        sign.alignment = engine::TextAnchor::MiddleCenter;
        sign.normal.textColor = {level, level, level, 1.0f};
        engine::GUI::Box({left + panelWidth - side * 6.0f, top + titleHeight * 0.05f, side * 2.4f, side}, "GRELL",
                         sign);
        engine::GUIStyle hint;
        hint.fontSize = std::max(static_cast<int>(side * 0.28f), 10);
        hint.wordWrap = true;
        hint.alignment = engine::TextAnchor::MiddleLeft;
        hint.normal.textColor = {0.75f, 0.72f, 0.68f, 1.0f};
        engine::GUI::Box({left + panelWidth - side * 3.5f, top, side * 3.5f, titleHeight},
                         Tr("Make the sign barely visible"), hint);
    }

    const float arrow = rowHeight * 1.1f;
    const float valueWidth = panelWidth * 0.32f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool focused = static_cast<int>(i) == focus_;
        const float y = top + titleHeight + rowHeight * static_cast<float>(i);
        engine::GUIStyle style;
        style.fontSize = font;
        style.alignment = engine::TextAnchor::MiddleLeft;
        style.padding = {static_cast<int>(14 * scale), 0, 0, 0};
        style.normal.background = focused ? glm::vec4(0.45f, 0.08f, 0.1f, 0.95f) : glm::vec4(0.12f, 0.09f, 0.1f, 0.9f);
        style.normal.textColor =
            row.conflict ? glm::vec4(1.0f, 0.35f, 0.3f, 1.0f) : glm::vec4(0.93f, 0.9f, 0.86f, 1.0f);
        // A row without a value spans the panel; the others leave room for the value and an arrow
        // on each side. For a 900 wide panel with 37 pixel rows that leaves about 531 for the
        // label.
        const float rowWidth = row.value.empty() ? panelWidth : panelWidth - valueWidth - arrow * 2.0f;
        const engine::Rect rect{left, y + 1.0f, rowWidth, rowHeight - 2.0f};
        // The button call comes first because it also draws the row, which must happen even while
        // the pointer is not live. The hit is only recorded, so the settings do not change halfway
        // through drawing.
        if (engine::GUI::Button(rect, row.label, style) && pointerLive)
            pointerAction_ = std::pair{static_cast<int>(i), 0};
        if (row.value.empty()) continue;

        engine::GUIStyle valueStyle = style;
        valueStyle.alignment = engine::TextAnchor::MiddleCenter;
        valueStyle.padding = {};
        const float x = left + rowWidth;
        // Arrows appear only on rows that can be stepped.
        if (row.change) {
            if (engine::GUI::Button({x, y + 1.0f, arrow, rowHeight - 2.0f}, "<", valueStyle) && pointerLive)
                pointerAction_ = std::pair{static_cast<int>(i), -1};
            if (engine::GUI::Button({x + arrow + valueWidth, y + 1.0f, arrow, rowHeight - 2.0f}, ">", valueStyle) &&
                pointerLive)
                pointerAction_ = std::pair{static_cast<int>(i), +1};
        }
        // Without arrows the value box takes their width too, so both kinds of row end at the same
        // right edge.
        if (row.change)
            engine::GUI::Box({x + arrow, y + 1.0f, valueWidth, rowHeight - 2.0f}, row.value, valueStyle);
        else
            engine::GUI::Box({x, y + 1.0f, valueWidth + arrow * 2.0f, rowHeight - 2.0f}, row.value, valueStyle);
    }
}
