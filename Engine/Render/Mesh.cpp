/*
 * Keeps the data of a Mesh drawable: both the constructor and SetData pass new data through one
 * validation step before storing it, then derive the bounds from what was stored. After that,
 * indices and submesh ranges can be used without further range checks.
 */
#include "Engine/Render/Mesh.h"

#include "Engine/Core/Exceptions.h"

namespace engine {
namespace {

MeshData Validated(MeshData data) {
    const std::size_t n = data.positions.size();
    auto checkCount = [n](std::size_t count, const char* what) {
        if (count != 0 && count != n)
            throw ArgumentException(std::string("Mesh has ") + std::to_string(count) + " " + what + " for " +
                                    std::to_string(n) + " positions.");
    };
    checkCount(data.normals.size(), "normals");
    checkCount(data.uvs.size(), "uvs");
    checkCount(data.layerWeights.size(), "layer weights");
    if (data.indices.size() % 3 != 0) throw ArgumentException("Mesh index count is not a multiple of 3.");
    for (std::uint32_t index : data.indices)
        if (index >= n) throw ArgumentException("Mesh index " + std::to_string(index) + " is out of range.");
    if (data.submeshes.empty()) data.submeshes.push_back({0, static_cast<std::uint32_t>(data.indices.size())});
    // The sum is widened to size_t first, since two large 32-bit values could wrap around and
    // appear to fit.
    for (const SubMesh& sub : data.submeshes)
        if (sub.indexCount % 3 != 0 || static_cast<std::size_t>(sub.indexStart) + sub.indexCount > data.indices.size())
            throw ArgumentException("Mesh submesh leaves the index list.");
    return data;
}

}  // namespace

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const glm::vec3& p : positions) bounds.Encapsulate(p);
    return bounds;
}

// Relies on data_ being declared before bounds_, as members are initialised in declaration order.
Mesh::Mesh(MeshData data) : data_(Validated(std::move(data))), bounds_(data_.ComputeBounds()) {}

void Mesh::SetData(MeshData data) {
    // Validation finishes before the assignment, so data that is refused leaves the old mesh in
    // place.
    data_ = Validated(std::move(data));
    bounds_ = data_.ComputeBounds();
    MarkChanged();
}

}  // namespace engine
