/*
 * Builds a height field shape from the Terrain on the same object, or logs a warning and gives no
 * shape.
 */
#include "Engine/Physics/TerrainCollider.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Terrain.h"

namespace engine {

std::optional<ShapeDesc> TerrainCollider::Shape() const {
    const Terrain* terrain = GetComponent<Terrain>();
    if (!terrain || !terrain->HasData()) {
        Log::Warning("TerrainCollider on \"" + gameObject().Path() +
                     "\" has no Terrain with terrain data beside it; "
                     "it collides with nothing.");
        return std::nullopt;
    }
    // Copies the heights, so later terrain edits do not reach this shape.
    return HeightFieldShape::FromTerrain(terrain->Data());
}

}  // namespace engine
