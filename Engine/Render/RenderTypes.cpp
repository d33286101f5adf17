/*
 * Ties component names to their classes in the registry, and file extensions to load functions in
 * Resources.
 */
#include "Engine/Render/RenderTypes.h"

#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MaterialFile.h"
#include "Engine/Render/MeshFile.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SceneSettings.h"
#include "Engine/Render/Terrain.h"
#include "Engine/Render/TerrainDataFile.h"
#include "Engine/Render/Texture.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    // The name is given separately from the C++ type, so renaming a class does not by itself
    // change the registered name.
    registry.AddComponent<MeshRenderer>("MeshRenderer");
    registry.AddComponent<Camera>("Camera");
    registry.AddComponent<Light>("Light");
    registry.AddComponent<SceneSettings>("SceneSettings");
    registry.AddComponent<Terrain>("Terrain");

    Resources::RegisterLoader<Texture>(
        {".png"}, [](const std::filesystem::path& file) { return Texture::FromFile(file.string()); });
    // LoadMeshFile's result is wrapped in a shared Mesh here, whereas the other loaders' results
    // are passed on as they come.
    Resources::RegisterLoader<Mesh>({".mesh", ".obj"}, [](const std::filesystem::path& file) {
        return std::make_shared<Mesh>(LoadMeshFile(file.string()));
    });
    // Material and TerrainData both register .json, so the extension alone cannot pick the loader;
    // the requested type has to tell them apart.
    Resources::RegisterLoader<Material>({".json"}, LoadMaterialFile);
    Resources::RegisterLoader<TerrainData>({".json"}, LoadTerrainDataFile);
}

}  // namespace engine
