#pragma once
// A colour texture: an RGBA8 image plus how it is sampled. CPU-side only; the GL renderer
// uploads it on first use and again after a change.
// Threading: main thread only. Only the decoding of a file's pixels may run on the texture
// decoder's own thread (see DecodeAhead), which touches nothing but its copy of the file name.

#include <memory>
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
    // `decodeAhead` false keeps it to the first draw even while DecodeAhead is on, for a picture
    // a scene may load and never show (the touch controls on a desktop).
    static std::shared_ptr<Texture> FromFile(const std::string& path, SamplerSettings sampler = {},
                                             bool decodeAhead = true);
    // On: a texture loaded from a file from now on starts decoding at once on a background
    // thread, so its pixels are ready, or nearly, by its first draw (for a game that draws:
    // decoding then leaves the first frame's path). What the first draw sees is the same, a
    // file gone or damaged before it was decoded warns in the same words at the first draw, and
    // a draw that comes first decodes the file itself. Off (the start): decoded when first asked.
    static void DecodeAhead(bool on);
    // Waits until every decode started ahead so far has been done or passed by.
    static void FinishDecodingAhead();
    // The shared 1x1 white texture that stands in for "no texture".
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Decodes a file's pixels on the first call (or waits for the decode started ahead). Their
    // size is Width() x Height(), except for a file that could not be decoded: 1x1 white.
    const ImageData& Pixels() const;
    // Whether the pixels are held now: false for a texture from a file until they are asked for,
    // and again after ReleasePixels.
    bool IsDecoded() const;
    // Frees the pixels decoded from the file (the renderer calls it once they are on the GPU, where
    // nothing reads them again); a later Pixels() decodes the file again. Pixels given in memory
    // or by SetPixels, and the white that stands in for a file that failed, are kept.
    void ReleasePixels() const;
    const SamplerSettings& Sampler() const { return sampler_; }

    void SetPixels(ImageData image);
    void SetSampler(SamplerSettings sampler);

private:
    struct AheadDecode;
    Texture(std::string file, ImageSize size, SamplerSettings sampler);

    std::string file_;  // where the pixels come from; empty for pixels given in memory
    int width_ = 0;
    int height_ = 0;
    mutable std::shared_ptr<AheadDecode> ahead_;  // the decode started ahead, until taken
    mutable ImageData image_;
    mutable bool imageFromFile_ = false;  // image_ holds the file's own pixels (ReleasePixels frees them)
    SamplerSettings sampler_;
};

}  // namespace engine
