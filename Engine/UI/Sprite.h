#pragma once
// A sprite asset: a texture and its size in pixels, loaded from a .png under
// Assets/Resources. The texture is CPU-side; a GPU copy is made only by a backend that draws
// it, so headless runs make none.

#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

namespace engine {

class Texture;

class Sprite {
public:
    explicit Sprite(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Pixels.
    glm::vec2 Size() const { return size_; }

    // Throws FormatException naming the file when it cannot be decoded.
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file);

private:
    std::shared_ptr<Texture> texture_;
    glm::vec2 size_{0.0f};
};

}  // namespace engine
