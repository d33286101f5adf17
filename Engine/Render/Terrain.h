#pragma once
// A height-field terrain from a TerrainData asset: it draws its paint layers blended (up to
// four, each layer's colour times its texture) and gives the collider and the footsteps its
// data. The object's position is the terrain's corner; rotation and scale do not apply.

#include <memory>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/TerrainData.h"

namespace engine {

class Terrain : public Renderer {
public:
    Terrain();
    ~Terrain() override;
    void VisitFields(FieldVisitor& v) override;

    bool HasData() const { return static_cast<bool>(asset_); }
    // The terrain's data with `position` at the object's current position. Without an asset,
    // an empty terrain.
    const TerrainData& Data() const;
    // Swaps the data; the drawn mesh is rebuilt from it.
    void SetTerrainData(std::shared_ptr<const TerrainData> data);

    const engine::Mesh* DrawMesh() const override { return mesh_.get(); }
    glm::mat4 DrawMatrix() const override;

protected:
    void Awake() override;

private:
    void Build();

    std::shared_ptr<const TerrainData> asset_;
    mutable TerrainData data_;
    mutable std::shared_ptr<const TerrainData> dataAsset_;  // the asset data_ was copied from
    std::unique_ptr<engine::Mesh> mesh_;
};

}  // namespace engine
