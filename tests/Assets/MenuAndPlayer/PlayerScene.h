#pragma once
// Scene text for the player tests: a ground box on layer 8 tagged `groundTag` and a player
// body on layer 9 (out of the ground mask) resting on it, with wood and default footsteps
// and a camera child. `playerFields` are extra PlayerController fields (",\"canRun\": true").

#include <string>

namespace grell::testing {

inline std::string PlayerScene(const std::string& groundTag = "Wood", const std::string& playerFields = "",
                               const std::string& extraObjects = "", float playerY = 0.8f) {
    return R"({"objects": [
  {"name": "Ground", "tag": ")" +
           groundTag + R"(", "layer": 8, "position": [0, -0.5, 0], "scale": [200, 1, 200],
   "components": [{"type": "BoxCollider"}]},
  {"name": "Player", "layer": 9, "position": [0, )" +
           std::to_string(playerY) + R"(, 0], "scale": [1, 2, 1],
   "components": [
     {"type": "Rigidbody"},
     {"type": "BoxCollider", "size": [0.6, 0.8, 0.6]},
     {"type": "PlayerController", "groundMask": 256,
      "defaultFootstepSounds": ["Sounds/Footsteps/default_1", "Sounds/Footsteps/default_2"],
      "surfaceAudios": [{"surfaceTag": "wood", "footstepSounds": ["Sounds/Footsteps/wood_1", "Sounds/Footsteps/wood_2"]},
                        {"surfaceTag": "tile", "footstepSounds": ["Sounds/Footsteps/tile_1"]}])" +
           playerFields + R"(}],
   "children": [{"name": "PlayerCamera", "position": [0, 0.35, 0],
     "components": [{"type": "CameraController", "playerBody": "/Player", "playerController": "/Player"}]}]})" +
           extraObjects + R"(]})";
}

}  // namespace grell::testing
