/*
 * Writes one-object JSON scenes to disk, then points the engine's scene loading at their folder.
 */
#include "tests/Assets/MenuAndPlayer/SceneFlow.h"

#include <fstream>

#include "Engine/Core/SceneFile.h"

namespace grell::testing {

void InstallStandInScenes(engine::Engine& engine, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const char* name : {"Menu", "Prologue", "Gane", "Other"}) {
        // The temporary stream closes with the statement, so each file is complete before Install.
        std::ofstream(folder / (std::string(name) + ".json"))
            << R"({"objects": [{"name": ")" << name << R"(Marker"}]})";
    }
    engine::SceneFile::Install(engine, folder);
}

}  // namespace grell::testing
