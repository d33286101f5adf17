#pragma once
// The settings screen, drawn with the immediate-mode GUI above everything else, reached from
// the menu's "Settings" button and from the pause menu's (both call Open). It also applies the
// settings wherever it sits: the mixer's group volumes, the display gamma, the player camera's
// field of view and the move keys, once at start and again on every change.
//
// Usable with mouse, touch, keyboard and gamepad alone: the arrows or the D-pad move the focus
// (up/down) and change the focused value (left/right); Enter, Space or the pad's A confirm;
// Backspace or the pad's B go back (from the controls page to the settings, from there out).
// A click or tap on a row focuses and confirms it, the "<" and ">" beside a value change it.
// Escape is not the screen's: it quits in the menu and toggles the pause menu in the level as
// it always has; opened from the pause menu, the screen closes when the pause menu does.
// While open, the scene's EventSystem is switched off, so the canvas buttons under the screen
// do not take its clicks.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/GameSettings.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class AudioMixer;
class Camera;
class EventSystem;
class GameObject;
}  // namespace engine

class SettingsScreen : public engine::Component {
public:
    // Level only: the pause panel the screen was opened from (it closes with it).
    engine::Ref<engine::GameObject> pauseMenu;
    // Level only: the camera that gets the field of view.
    engine::Ref<engine::Camera> playerCamera;
    // The game's mixer, whose "VoicesVolume", "EffectsVolume", "MusicVolume" and
    // "AmbienceVolume" the volumes set (in decibels).
    std::shared_ptr<engine::AudioMixer> mixer;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Bound to the "Settings" buttons.
    void Open();
    void Close();
    bool IsOpen() const { return open_; }

    enum class Page { Main, Controls };
    Page CurrentPage() const { return page_; }
    int Focus() const { return focus_; }
    // The focused row's label and value as shown (translated), for tests and the built-in player.
    std::string FocusedLabel() const;
    std::string FocusedValue() const;
    // Waiting for the key or pad button to bind to the focused action.
    bool Capturing() const { return capturing_.has_value(); }
    int RowCount() const;

    // The sensitivities the screen steps through, and the volume step.
    static const std::vector<float>& SensitivitySteps();

    // Decibels for a linear gain: 0 dB at 1, -80 dB (silence) at 0.
    static float GainToDecibels(float gain);
    // Applies `settings` to the mixer, the display gamma, the camera and the move keys.
    void Apply(const GameSettings& settings);

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    struct Row {
        std::string label;
        std::string value;                // empty: the row is a button (Controls, Back, Reset)
        bool conflict = false;            // drawn in red: the binding is shared with another action
        std::function<void(int)> change;  // -1 / +1; null: the value has no steps
        std::function<void()> confirm;
    };
    std::vector<Row> Rows() const;
    void Change(int direction);
    void Confirm();
    void Back();
    void Edit(const std::function<void(GameSettings&)>& edit);
    void SetLanguage(int index);
    int LanguageIndex() const;
    void CaptureBinding();
    void EnableEventSystem(bool enabled);

    bool open_ = false;
    Page page_ = Page::Main;
    int focus_ = 0;
    std::int64_t openedFrame_ = -1;
    bool pressSeen_ = false;  // a pointer went down since the screen opened
    std::optional<GameAction> capturing_;
    std::uint64_t appliedRevision_ = 0;
    engine::Ref<engine::EventSystem> disabledEventSystem_;
    // The row a pointer confirmed in the GUI pass; handled in the next Update, with the keys.
    std::optional<std::pair<int, int>> pointerAction_;  // row, -1/+1 change or 0 confirm
};
