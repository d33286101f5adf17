#include "Engine/Render/Texture.h"

#include <exception>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

ImageData Checked(ImageData image) {
    if (image.Empty()) throw ArgumentException("A texture needs at least one pixel.");
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        throw ArgumentException("Texture pixels do not match its size.");
    return image;
}

}  // namespace

Texture::Texture(ImageData image, SamplerSettings sampler) : image_(Checked(std::move(image))), sampler_(sampler) {
    width_ = image_.width;
    height_ = image_.height;
}

Texture::Texture(std::string file, ImageSize size, SamplerSettings sampler)
    : file_(std::move(file)), width_(size.width), height_(size.height), sampler_(sampler) {}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, SamplerSettings sampler) {
    return std::shared_ptr<Texture>(new Texture(path, ReadImageSize(path), sampler));
}

const ImageData& Texture::Pixels() const {
    if (!file_.empty()) std::call_once(decodeOnce_, [this] { DecodeFile(); });
    return image_;
}

bool Texture::IsDecoded() const { return file_.empty() || !image_.Empty(); }

void Texture::DecodeFile() const {
    std::string reason;
    try {
        ImageData decoded = LoadImageFile(file_);
        if (decoded.width == width_ && decoded.height == height_) {
            image_ = std::move(decoded);
            return;
        }
        reason = file_ + " is " + std::to_string(decoded.width) + "x" + std::to_string(decoded.height) +
                 " now, not the " + std::to_string(width_) + "x" + std::to_string(height_) + " it was when loaded";
    } catch (const std::exception& error) {
        reason = error.what();
    }
    Log::Warning("Texture: cannot decode '" + file_ + "' when first drawn (" + reason + "); it draws white.");
    image_ = ImageData(1, 1, {255, 255, 255, 255});
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(ImageData(1, 1, {255, 255, 255, 255}),
                                                        SamplerSettings{FilterMode::Point, WrapMode::Repeat});
    return white;
}

void Texture::SetPixels(ImageData image) {
    image = Checked(std::move(image));
    std::call_once(decodeOnce_, [] {});  // what the file held is not wanted any more
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    MarkChanged();
}

void Texture::SetSampler(SamplerSettings sampler) {
    sampler_ = sampler;
    MarkChanged();
}

}  // namespace engine
