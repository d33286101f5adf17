/*
 * Registers the component types of the menus, the player and the touch controls, with the methods
 * that can be called on them by name. It uses the same registry scheme as the level types but
 * names no layers, and finishes by letting the outline package add its own types. A component
 * absent from both lists gets no name from the game's registration code.
 */
#include "Assets/Scripts/AudioControl.h"
#include "Assets/Scripts/CameraController.h"
#include "Assets/Scripts/GameRegistration.h"
#include "Assets/Scripts/Joystick.h"
#include "Assets/Scripts/LoadLevel.h"
#include "Assets/Scripts/LocalizeSetting.h"
#include "Assets/Scripts/LocalizedText.h"
#include "Assets/Scripts/PauseGame.h"
#include "Assets/Scripts/PlayButton.h"
#include "Assets/Scripts/PlayerController.h"
#include "Assets/Scripts/PrologueSystem.h"
#include "Assets/Scripts/RunField.h"
#include "Assets/Scripts/SettingsScreen.h"
#include "Assets/Scripts/TouchField.h"
#include "Engine/Core/TypeRegistry.h"
#include "Packages/Outline/OutlineHighlight.h"

void RegisterMenuAndPlayerTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();

    // The quoted name is the lookup key and the member pointer is what runs, so the two can be
    // changed separately. Changing the string breaks whatever refers to the old one.
    registry.AddComponent<PlayButton>("PlayButton")
        .Operation("StartLoading", &PlayButton::StartLoading)
        .Operation("StartSaveLoading", &PlayButton::StartSaveLoading)
        .Operation("LoadLevel1", &PlayButton::LoadLevel1);
    // Lookups must spell the names exactly as here, RestartDelet included.
    registry.AddComponent<LoadLevel>("LoadLevel")
        .Operation("StartLevel", &LoadLevel::StartLevel)
        .Operation("Restart", &LoadLevel::Restart)
        .Operation("RestartDelet", &LoadLevel::RestartDelet)
        .Operation("LoadLevelNext", &LoadLevel::LoadLevelNext)
        .Operation("ExitGame", &LoadLevel::ExitGame);
    registry.AddComponent<PrologueSystem>("PrologueSystem");

    registry.AddComponent<PlayerController>("PlayerController")
        .Operation("Jump", &PlayerController::Jump)
        .Operation("ToggleCrouch", &PlayerController::ToggleCrouch);
    registry.AddComponent<CameraController>("CameraController");
    // Both joystick operations take a bool, unlike Jump or ToggleCrouch that are called for their
    // effect alone, so a caller has to supply the new state.
    registry.AddComponent<Joystick>("Joystick")
        .Operation("SetFixedJoystickState", &Joystick::SetFixedJoystickState)
        .Operation("SetFadingJoystickState", &Joystick::SetFadingJoystickState);
    registry.AddComponent<RunField>("RunField");
    registry.AddComponent<TouchField>("TouchField");

    registry.AddComponent<AudioControl>("AudioControl")
        .Operation("ToggleSound", &AudioControl::ToggleSound)
        .Operation("OpenURL", &AudioControl::OpenURL);
    registry.AddComponent<LocalizeSetting>("LocalizeSetting");
    registry.AddComponent<LocalizedText>("LocalizedText");
    registry.AddComponent<PauseGame>("PauseGame").Operation("PauseGameControl", &PauseGame::PauseGameControl);
    registry.AddComponent<SettingsScreen>("SettingsScreen")
        .Operation("Open", &SettingsScreen::Open)
        .Operation("Close", &SettingsScreen::Close);

    // The package keeps its own list of types, so additions to it need no edit here, but dropping
    // this call would leave them unregistered.
    outline::RegisterOutlineTypes();
}
