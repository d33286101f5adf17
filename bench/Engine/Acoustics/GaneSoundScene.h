#pragma once
// The level "Gane" as the ear meets it, for the sound benchmarks: the scene file with the
// game's scripts left out (no round, no player script, no doors that move), so what remains is
// the engine's part: the house's colliders and their acoustic materials, the reverb zones, the
// audio sources with their clips, volumes and mixer groups, and the player's camera with its
// listener. Only component types the engine registers are kept; every other one is dropped.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"

namespace grell::bench {

inline void RegisterEngineTypes() {
    static const bool once = [] {
        engine::Resources::SetAssetsRoot(std::string(GRELL_SOURCE_DIR) + "/Assets");
        engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
        engine::RegisterPhysicsTypes(engine::TypeRegistry::Instance());
        engine::RegisterAudioTypes(engine::TypeRegistry::Instance());
        // The game's layer names, as its level registration sets them (GameTypesLevel.cpp).
        engine::LayerMask::SetLayerName(8, "Interactable");
        engine::LayerMask::SetLayerName(9, "Ground");
        engine::LayerMask::SetLayerName(10, "Player");
        return true;
    }();
    (void)once;
}

inline void StripToEngineTypes(nlohmann::json& object) {
    if (auto components = object.find("components"); components != object.end()) {
        nlohmann::json kept = nlohmann::json::array();
        for (auto& component : *components)
            if (engine::TypeRegistry::Instance().FindComponent(component.value("type", std::string())))
                kept.push_back(component);
        *components = kept;
    }
    if (auto children = object.find("children"); children != object.end())
        for (auto& child : *children) StripToEngineTypes(child);
}

// Builds the stripped scene into `engine`; `file` defaults to the repository's Gane.json.
inline void BuildGaneSoundScene(engine::Engine& engine, std::filesystem::path file = {}) {
    RegisterEngineTypes();
    if (file.empty()) file = std::filesystem::path(GRELL_SOURCE_DIR) / "Assets" / "Scenes" / "Gane.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json scene = nlohmann::json::parse(text.str());
    for (auto& object : scene["objects"]) StripToEngineTypes(object);
    engine::SceneFile::BuildFromText(engine, scene.dump(), file.string() + " (engine types only)");
}

}  // namespace grell::bench
