#include "Engine/UI/Sprite.h"

#include "Engine/Render/Texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (texture_) size_ = {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
    // UI pictures are drawn at about their own size: no mipmaps to blur them, clamped edges so
    // the border texels do not bleed from the opposite side. Decoded when first drawn: a scene's
    // interface loads pictures it may never show (the touch controls on a desktop), whose pixels
    // decoded ahead would only take memory.
    return std::make_shared<Sprite>(
        Texture::FromFile(file.string(), {FilterMode::Bilinear, WrapMode::Clamp}, /*decodeAhead=*/false));
}

}  // namespace engine
