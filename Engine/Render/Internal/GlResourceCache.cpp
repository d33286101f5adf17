#include "Engine/Render/Internal/GlResourceCache.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Normals averaged over vertices at the same position, so the outline hull of a mesh with hard
// edges has no gaps where faces meet.
std::vector<glm::vec3> OutlineNormals(const MeshData& data) {
    std::vector<glm::vec3> result(data.positions.size(), glm::vec3(0.0f));
    if (data.normals.empty()) return result;
    std::map<std::tuple<float, float, float>, glm::vec3> sums;
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        const glm::vec3& p = data.positions[i];
        sums[{p.x, p.y, p.z}] += data.normals[i];
    }
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        const glm::vec3& p = data.positions[i];
        const glm::vec3 sum = sums[{p.x, p.y, p.z}];
        result[i] = glm::length(sum) > 1e-6f ? glm::normalize(sum) : data.normals[i];
    }
    return result;
}

template <typename T>
void Attribute(GLuint buffer, GLuint location, const std::vector<T>& values, GLint components) {
    if (values.empty()) {
        glDisableVertexAttribArray(location);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace

GlResourceCache::~GlResourceCache() {
    for (auto& [id, gpu] : meshes_) Free(gpu);
    for (auto& [id, gpu] : textures_) glDeleteTextures(1, &gpu.name);
}

const GpuMesh& GlResourceCache::MeshFor(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.Id()];
    if (gpu.version != mesh.Version()) {
        Upload(mesh, gpu);
        gpu.version = mesh.Version();
    }
    return gpu;
}

GLuint GlResourceCache::TextureFor(const Texture& texture) {
    GpuTexture& gpu = textures_[texture.Id()];
    if (gpu.version != texture.Version()) {
        Upload(texture, gpu);
        gpu.version = texture.Version();
    }
    return gpu.name;
}

void GlResourceCache::Retire(const std::vector<std::uint64_t>& ids) {
    for (std::uint64_t id : ids) {
        if (auto it = meshes_.find(id); it != meshes_.end()) {
            Free(it->second);
            meshes_.erase(it);
        } else if (auto t = textures_.find(id); t != textures_.end()) {
            glDeleteTextures(1, &t->second.name);
            textures_.erase(t);
        }
    }
}

void GlResourceCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(6, gpu.buffers);
    }
    const MeshData& data = mesh.Data();
    glBindVertexArray(gpu.vertexArray);
    Attribute(gpu.buffers[0], kPosition, data.positions, 3);
    Attribute(gpu.buffers[1], kNormal, data.normals, 3);
    Attribute(gpu.buffers[2], kUv, data.uvs, 2);
    Attribute(gpu.buffers[3], kLayerWeights, data.layerWeights, 4);
    Attribute(gpu.buffers[4], kOutlineNormal, OutlineNormals(data), 3);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[5]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void GlResourceCache::Upload(const Texture& texture, GpuTexture& gpu) {
    if (!gpu.name) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    const ImageData& image = texture.Pixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's first row is the bottom one; uv (0, 0) is meant to be the image's bottom left, as
    // in the mesh formats we load, so rows go up flipped.
    ImageData flipped(image.width, image.height);
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(
            image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(image.height - 1 - y)),
            row, flipped.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.pixels.data());
    const SamplerSettings& s = texture.Sampler();
    const bool point = s.filter == FilterMode::Point || s.filter == FilterMode::PointMipmapped;
    const bool mips = s.filter == FilterMode::Trilinear || s.filter == FilterMode::PointMipmapped;
    // The smaller levels are made here, not by glGenerateMipmap: a software renderer draws them
    // with a blit shader it compiles on first use, which cost over 100 ms of the first frame.
    GLint level = 0;
    for (ImageData mip = std::move(flipped); mips && (mip.width > 1 || mip.height > 1);) {
        mip = HalfSize(mip);
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, mip.width, mip.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     mip.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    const GLint mag = point ? GL_NEAREST : GL_LINEAR;
    const GLint min = !mips ? mag : point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = s.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The GPU copy is all that is drawn from now on; a file's pixels can be decoded again.
    texture.ReleasePixels();
}

void GlResourceCache::Free(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(6, gpu.buffers);
}

}  // namespace engine
