/*
 * Fills the engine's type registry with the level's component types, so each can be looked up by a
 * string name and have selected methods called by name. Registration runs in one pass: the layer
 * names go in first, then AddComponent ties a C++ class to its string, and Operation calls chained
 * to it add the callable methods. The strings stand apart from the C++ identifiers, so renaming a
 * class or method leaves the registered name unchanged.
 */
#include "Assets/Scripts/AutoPlayWaypoint.h"
#include "Assets/Scripts/AutoPlayer.h"
#include "Assets/Scripts/Captions.h"
#include "Assets/Scripts/ControlHint.h"
#include "Assets/Scripts/Door.h"
#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/GameRegistration.h"
#include "Assets/Scripts/HouseCreaks.h"
#include "Assets/Scripts/LightSwitcher.h"
#include "Assets/Scripts/MoveMe.h"
#include "Assets/Scripts/PixelizeEffect.h"
#include "Assets/Scripts/PlayerRaycast.h"
#include "Assets/Scripts/ProgressCounter.h"
#include "Assets/Scripts/RotateMe.h"
#include "Assets/Scripts/SoundGrell.h"
#include "Assets/Scripts/horrorFlashlightBasic.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/TypeRegistry.h"

// The game's layer names, in one place: scenes and masks name them. The player's own layer
// stays out of the ground mask, or the ground check would always find the player's body.
void RegisterGameLayers() {
    // Each call pairs one number with one name, so the three numbers must stay distinct.
    engine::LayerMask::SetLayerName(8, "Interactable");
    engine::LayerMask::SetLayerName(9, "Ground");
    engine::LayerMask::SetLayerName(10, "Player");
}

void RegisterLevelTypes() {
    RegisterGameLayers();
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();

    // An Operation belongs to the AddComponent at the head of its chain, so a new one goes before
    // the semicolon that ends it.
    registry.AddComponent<GameManager>("GameManager")
        .Operation("StartGame", &GameManager::StartGame)
        .Operation("ShowRewardedVideo", &GameManager::ShowRewardedVideo);
    registry.AddComponent<PlayerRaycast>("PlayerRaycast").Operation("Interact", &PlayerRaycast::Interact);
    registry.AddComponent<Door>("Door").Operation("OpenDoor", &Door::OpenDoor);
    registry.AddComponent<LightSwitcher>("LightSwitcher").Operation("SwitchLight", &LightSwitcher::SwitchLight);
    registry.AddComponent<horrorFlashlightBasic>("horrorFlashlightBasic")
        .Operation("ToggleFlashlight", &horrorFlashlightBasic::ToggleFlashlight);
    registry.AddComponent<SoundGrell>("SoundGrell")
        .Operation("PlayGrellSound", &SoundGrell::PlayGrellSound)
        .Operation("StopGrellSound", &SoundGrell::StopGrellSound);
    // The types from here on register no operations: their methods cannot be reached by name
    // through these entries until an Operation is chained on.
    registry.AddComponent<RotateMe>("RotateMe");
    registry.AddComponent<MoveMe>("MoveMe");
    registry.AddComponent<HouseCreaks>("HouseCreaks");
    registry.AddComponent<PixelizeEffect>("PixelizeEffect");
    registry.AddComponent<AutoPlayWaypoint>("AutoPlayWaypoint");
    registry.AddComponent<Captions>("Captions");
    registry.AddComponent<ProgressCounter>("ProgressCounter");
    registry.AddComponent<ControlHint>("ControlHint");
    registry.AddComponent<AutoPlayer>("AutoPlayer");
}
