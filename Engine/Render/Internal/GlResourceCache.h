#pragma once
// GPU copies of meshes and textures, keyed by resource id and refreshed when the resource's
// version changes. Internal to GlRenderBackend; needs the GL context current.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Internal/GlApi.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"

namespace engine {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint buffers[6] = {};  // positions, normals, uvs, layer weights, outline normals, indices
    std::uint32_t version = 0;
};

// Attribute locations shared with the shaders.
enum VertexAttribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kLayerWeights = 3, kOutlineNormal = 4 };

class GlResourceCache {
public:
    GlResourceCache() = default;
    ~GlResourceCache();
    GlResourceCache(const GlResourceCache&) = delete;
    GlResourceCache& operator=(const GlResourceCache&) = delete;

    const GpuMesh& MeshFor(const Mesh& mesh);
    GLuint TextureFor(const Texture& texture);
    // Frees the copies of destroyed resources.
    void Retire(const std::vector<std::uint64_t>& ids);

private:
    struct GpuTexture {
        GLuint name = 0;
        std::uint32_t version = 0;
    };
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Upload(const Texture& texture, GpuTexture& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace engine
