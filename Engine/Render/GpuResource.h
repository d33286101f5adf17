#pragma once
// Identity and change counter shared by meshes and textures. The GL renderer keys its GPU
// copies by id and re-uploads when the version moves; ids of destroyed resources are queued so
// the renderer can free their GPU copies on the next frame (CPU objects never touch GL).

#include <cstdint>
#include <vector>

namespace engine {

class GpuResource {
public:
    std::uint64_t Id() const { return id_; }
    std::uint32_t Version() const { return version_; }

    // Ids destroyed since the last call; the renderer drains this each frame. Main thread only.
    static void TakeRetiredIds(std::vector<std::uint64_t>& out);

protected:
    GpuResource();
    GpuResource(const GpuResource& other);
    GpuResource& operator=(const GpuResource& other);
    ~GpuResource();
    void MarkChanged() { ++version_; }

private:
    std::uint64_t id_;
    std::uint32_t version_ = 1;
};

}  // namespace engine
