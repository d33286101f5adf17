#pragma once
// Registers the render components (MeshRenderer, Camera, Light, SceneSettings) and the
// loaders of textures (.png), meshes (.mesh, .obj) and materials (.json).

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
