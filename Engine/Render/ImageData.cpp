/*
 * Builds, halves, decodes and encodes RGBA8 pictures kept as one tightly packed byte array, row
 * after row. Loading and header reading both put the path through CheckRegularFile before
 * stb_image opens it, and a failure of either step becomes a FormatException. Writing runs the
 * other way: stb encodes into a string, which WriteFileAtomically then puts on disk. Negative
 * sizes and outside coordinates throw, while a failed write is logged and returned as false.
 */
#include "Engine/Render/ImageData.h"

#include <algorithm>

#include <stb_image.h>
#include <stb_image_write.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Core/FileWrite.h"
#include "Engine/Core/Log.h"

namespace engine {

namespace {
// Checked before the pixels are sized: a negative side would wrap into an enormous count.
std::size_t ByteCount(int w, int h) {
    if (w < 0 || h < 0) throw ArgumentOutOfRangeException("ImageData size must not be negative.");
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}
}  // namespace

ImageData::ImageData(int w, int h, glm::u8vec4 fill) : width(w), height(h), pixels(ByteCount(w, h)) {
    // Four bytes per step stays in bounds because ByteCount always returns a multiple of 4; a side
    // of 0 gives an empty array and no steps.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

glm::u8vec4 ImageData::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw ArgumentOutOfRangeException("Pixel outside the image.");
    // Widened before multiplying so that a large image cannot overflow int. In an image 10 wide,
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void ImageData::Set(int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) throw ArgumentOutOfRangeException("Pixel outside the image.");
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    pixels[i] = c.r;
    pixels[i + 1] = c.g;
    pixels[i + 2] = c.b;
    pixels[i + 3] = c.a;
}

ImageData HalfSize(const ImageData& image) {
    // The minimum of 1 lets a long strip keep shrinking: 8x1 becomes 4x1, not 4x0. An empty source
    // therefore still gives at least one opaque black pixel, returned before the sampling below,
    // which would have nothing to read.
    ImageData half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    if (image.Empty()) return half;
    const auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                                   static_cast<std::size_t>(x)) *
                                                      4 +
                                                  static_cast<std::size_t>(c)]);
    };
    for (int y = 0; y < half.height; ++y) {
        // On a side of 1 the second sample would be index 1, past the edge; the clamp brings it
        // back to 0.
        const int y0 = std::min(2 * y, image.height - 1), y1 = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
            const std::size_t out =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(half.width) + static_cast<std::size_t>(x)) * 4;
            // Adding 2 before dividing by 4 rounds to nearest: 0, 0, 1, 1 sums to 2 and gives 1,
            // where plain division would give 0. Four times 255 gives 1022 / 4 = 255, so the
            // result fits a byte.
            for (int c = 0; c < 4; ++c)
                half.pixels[out + static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>((at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
        }
    }
    return half;
}

ImageData LoadImageFile(const std::string& path) {
    const FileReadStatus file = CheckRegularFile(path, kMaxMediaFileBytes);
    if (file != FileReadStatus::Ok) throw FormatException(path + " " + FileReadReason(file, kMaxMediaFileBytes) + ".");
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand every file to RGBA; channels only receives the file's own
    // count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) throw FormatException(path + ": cannot load image (" + stbi_failure_reason() + ")");
    ImageData image;
    image.width = w;
    image.height = h;
    // stb owns the buffer it returned, so the pixels are copied out before it is freed.
    image.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

ImageSize ReadImageSize(const std::string& path) {
    const FileReadStatus file = CheckRegularFile(path, kMaxMediaFileBytes);
    if (file != FileReadStatus::Ok) throw FormatException(path + " " + FileReadReason(file, kMaxMediaFileBytes) + ".");
    ImageSize size;
    int channels = 0;
    if (!stbi_info(path.c_str(), &size.width, &size.height, &channels) || size.width <= 0 || size.height <= 0)
        throw FormatException(path + ": cannot load image (" + stbi_failure_reason() + ")");
    return size;
}

bool WritePng(const ImageData& image, const std::string& path) {
    // Encoded in memory and written through a checked, atomic write: stb's own file writer does
    // not check its writes, so a full disk left a truncated image that looked written.
    std::string png;
    // stb may deliver the PNG in several pieces, so each is appended to the string passed as
    // context. Capturing nothing lets the lambda convert to the plain function pointer stb takes.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    std::string reason = "there is no image";
    // The chain stops at the first failure, so the disk is not touched unless encoding succeeded.
    if (!image.Empty() &&
        stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.pixels.data(), image.width * 4) &&
        WriteFileAtomically(path, png, reason))
        return true;
    Log::Error("Could not write " + path + ": " + reason + ".");
    return false;
}

}  // namespace engine
