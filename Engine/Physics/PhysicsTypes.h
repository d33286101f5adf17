#pragma once
// Registers the physics components (Rigidbody, the colliders, Terrain) and the loader of
// TerrainData assets (.json).

namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
