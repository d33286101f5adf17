#include "Engine/Render/Texture.h"

#include "Engine/Core/Exceptions.h"

namespace engine {
namespace {

ImageData Checked(ImageData image) {
    if (image.Empty()) throw ArgumentException("A texture needs at least one pixel.");
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        throw ArgumentException("Texture pixels do not match its size.");
    return image;
}

}  // namespace

Texture::Texture(ImageData image, SamplerSettings sampler) : image_(Checked(std::move(image))), sampler_(sampler) {}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, SamplerSettings sampler) {
    return std::make_shared<Texture>(LoadImageFile(path), sampler);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(ImageData(1, 1, {255, 255, 255, 255}),
                                                        SamplerSettings{FilterMode::Point, WrapMode::Repeat});
    return white;
}

void Texture::SetPixels(ImageData image) {
    image_ = Checked(std::move(image));
    MarkChanged();
}

void Texture::SetSampler(SamplerSettings sampler) {
    sampler_ = sampler;
    MarkChanged();
}

}  // namespace engine
