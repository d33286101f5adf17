#pragma once
// A colour texture: an RGBA8 image plus how it is sampled. CPU-side only; the GL renderer
// uploads it on first use and again after a change.

#include <memory>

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
    // Throws FormatException naming the file when it cannot be loaded.
    static std::shared_ptr<Texture> FromFile(const std::string& path, SamplerSettings sampler = {});
    // The shared 1x1 white texture that stands in for "no texture".
    static const std::shared_ptr<Texture>& White();

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const ImageData& Pixels() const { return image_; }
    const SamplerSettings& Sampler() const { return sampler_; }

    void SetPixels(ImageData image);
    void SetSampler(SamplerSettings sampler);

private:
    ImageData image_;
    SamplerSettings sampler_;
};

}  // namespace engine
