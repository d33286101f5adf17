#pragma once
// A colour texture: an RGBA8 image plus how it is sampled. CPU-side only; the GL renderer
// uploads it on first use and again after a change.

#include <memory>
#include <mutex>
#include <string>

#include "Engine/Render/GpuResource.h"
#include "Engine/Render/ImageData.h"

namespace engine {

// PointMipmapped: the nearest texel of the nearest mipmap level, the cheapest sampling that
// does not shimmer when minified (a pixelated scene wants hard texels anyway).
enum class FilterMode { Point, Bilinear, Trilinear, PointMipmapped };
enum class WrapMode { Repeat, Clamp };

struct SamplerSettings {
    FilterMode filter = FilterMode::Trilinear;
    WrapMode wrap = WrapMode::Repeat;
};

class Texture final : public GpuResource {
public:
    explicit Texture(ImageData image, SamplerSettings sampler = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    // Reads only the file's header now (throws FormatException naming the file when it is
    // missing or its header is unreadable); the pixels are decoded when first asked for, which
    // is the first draw, so a run that never draws (headless) never decodes. A file that is
    // gone or damaged by then (or has another size) warns once, naming it, and the texture
    // draws white, as White() does, while keeping the header's Width() and Height().
    static std::shared_ptr<Texture> FromFile(const std::string& path, SamplerSettings sampler = {});
    // The shared 1x1 white texture that stands in for "no texture".
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Decodes a file's pixels on the first call (main thread). Their size is Width() x Height(),
    // except for a file that could not be decoded: 1x1 white.
    const ImageData& Pixels() const;
    // False until the pixels of a texture from a file were asked for.
    bool IsDecoded() const;
    const SamplerSettings& Sampler() const { return sampler_; }

    void SetPixels(ImageData image);
    void SetSampler(SamplerSettings sampler);

private:
    Texture(std::string file, ImageSize size, SamplerSettings sampler);
    void DecodeFile() const;

    std::string file_;  // set while the pixels are still to be decoded from it
    int width_ = 0;
    int height_ = 0;
    mutable std::once_flag decodeOnce_;
    mutable ImageData image_;
    SamplerSettings sampler_;
};

}  // namespace engine
