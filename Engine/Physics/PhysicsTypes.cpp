/*
 * Ties each physics component class to the string the type registry knows it by.
 */
#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/TerrainCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // The names are literals, independent of the C++ class names: renaming a class leaves its
    // registered name as it was, while editing a string changes what lookups by name must use.
    registry.AddComponent<Rigidbody>("Rigidbody");
    registry.AddComponent<BoxCollider>("BoxCollider");
    registry.AddComponent<SphereCollider>("SphereCollider");
    registry.AddComponent<CapsuleCollider>("CapsuleCollider");
    registry.AddComponent<MeshCollider>("MeshCollider");
    registry.AddComponent<TerrainCollider>("TerrainCollider");
}

}  // namespace engine
