#pragma once
// Scenes are JSON files in Assets/Scenes/<Name>.json:
//
//   {"objects": [
//     {"name": "Door", "tag": "Untagged", "layer": "Interactable", "active": true,
//      "position": [0, 0, 2], "rotation": [0, 90, 0], "scale": [1, 2, 0.1],
//      "components": [{"type": "Door", "smooth": 2, "openDoor": "Sounds/door_open"}],
//      "children": [ ...objects... ]}
//   ]}
//
// "rotation" is Euler angles in degrees; positions are local to the parent. Object references
// are paths from a root ("/House/Door"); a component field takes the first component of its
// type on that object. Assets are paths under Assets/Resources without extension.
// Unknown component types, unknown fields and wrong values refuse the file with a message
// naming the file, the object's path, the component and the field.

#include <filesystem>
#include <string>

#include "Engine/Core/Engine.h"

namespace engine {

class SceneFile {
public:
    // Makes `engine` load scenes by name from `scenesFolder` (default: Assets/Scenes).
    static void Install(Engine& engine, std::filesystem::path scenesFolder = {});
    // Reads and checks a scene file; the result builds it into an engine.
    static Engine::SceneBuild Prepare(const std::filesystem::path& file, const std::string& displayName);
    // Builds a scene from JSON text into the engine at once (tests, tools).
    static void BuildFromText(Engine& engine, const std::string& text, const std::string& displayName = "scene");
};

}  // namespace engine
