/*
 * Turns a TerrainData asset into a mesh and a single terrain material. Build does the whole job,
 * on Awake and whenever the data is swapped: it copies the asset, converts the paint weights,
 * builds the mesh and fills in the material. Data shares that copy and refreshes it on demand when
 * the asset has changed, so it can be called before Build has run.
 */
#include "Engine/Render/Terrain.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Resources.h"
#include "Engine/Render/TerrainMesh.h"
#include "Engine/Render/Texture.h"

namespace engine {

Terrain::Terrain() = default;
Terrain::~Terrain() = default;

void Terrain::VisitFields(FieldVisitor& v) {
    v.Field("terrainData", asset_);
    v.Field("castShadows", castShadows_);
}

void Terrain::Awake() { Build(); }

const TerrainData& Terrain::Data() const {
    // A scene sets the asset before Awake, and a collider listed first asks before that.
    if (dataAsset_ != asset_) {
        data_ = asset_ ? *asset_ : TerrainData{};
        dataAsset_ = asset_;
    }
    // Set on every call because the object may have moved. The returned reference is to this one
    // member, so a later call updates what earlier callers see.
    data_.position = transform().Position();
    return data_;
}

void Terrain::SetTerrainData(std::shared_ptr<const TerrainData> data) {
    asset_ = std::move(data);
    Build();
}

glm::mat4 Terrain::DrawMatrix() const { return glm::translate(glm::mat4(1.0f), transform().Position()); }

void Terrain::Build() {
    data_ = asset_ ? *asset_ : TerrainData{};
    dataAsset_ = asset_;
    // The old mesh and materials go first, so a terrain without an asset returns a null mesh and
    // is not drawn.
    mesh_.reset();
    SetSharedMaterials({});
    if (!asset_) return;

    HeightGrid grid{data_.heightmapResolution, data_.heightmapResolution, data_.heights};
    // The drawn blend takes the first four layers, as the terrain shader has four slots.
    PaintMap paint;
    const std::size_t layers = data_.layers.size();
    if (layers > 0 && data_.alphamapWidth > 0 && data_.alphamapHeight > 0) {
        paint.columns = data_.alphamapWidth;
        paint.rows = data_.alphamapHeight;
        // Starting from zero leaves the unused channels without weight when there are fewer than
        // four layers.
        paint.weights.resize(static_cast<std::size_t>(paint.columns) * static_cast<std::size_t>(paint.rows),
                             glm::vec4(0.0f));
        // Cells are stored row by row along z: with 3 columns, cell x = 2, z = 1 lands at index 1
        // * 3 + 2 = 5, and layer l goes to channel l of that vector.
        for (int z = 0; z < paint.rows; ++z)
            for (int x = 0; x < paint.columns; ++x)
                for (std::size_t l = 0; l < std::min<std::size_t>(layers, 4); ++l)
                    paint.weights[static_cast<std::size_t>(z) * static_cast<std::size_t>(paint.columns) +
                                  static_cast<std::size_t>(x)][static_cast<int>(l)] = data_.Alpha(x, z, l);
    } else {
        // Without layers or paint cells, a single cell puts full weight on the first slot.
        paint = PaintMap{1, 1, {glm::vec4(1, 0, 0, 0)}};
    }
    mesh_ = std::make_unique<engine::Mesh>(BuildTerrainMesh(grid, data_.size, paint));

    auto material = std::make_shared<engine::Material>(ShaderKind::Terrain);
    // Layers past the fourth are not drawn but stay in data_, so lookups such as
    // DominantLayerIndex can still return them.
    for (std::size_t l = 0; l < std::min<std::size_t>(layers, 4); ++l) {
        const TerrainLayer& layer = data_.layers[l];
        const std::string index = std::to_string(l);
        material->SetColor("_LayerColor" + index, layer.color);
        // A layer with no texture path, or whose load gives null, sets only its colour and leaves
        // its texture slot untouched.
        if (!layer.texture.empty())
            if (auto texture = Resources::Load<Texture>(layer.texture)) {
                // Set on the texture itself, shared by whoever else loads it, as material files do.
                if (layer.textureFilter == "pointMipmapped")
                    texture->SetSampler({FilterMode::PointMipmapped, texture->Sampler().wrap});
                material->SetTexture("_Layer" + index, texture);
            }
    }
    material->SetFloat("_LayerTiling", data_.layerTiling);
    // This also marks the renderer's own instances stale, so the next Materials call copies the
    // new material. With just one in the list, only submesh 0 is drawn.
    SetSharedMaterials({material});
}

}  // namespace engine
