#pragma once
// An RGBA8 picture in memory, rows top to bottom: what textures are made from and what
// screenshots are read back into.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, first row is the top

    ImageData() = default;
    // Filled with one colour (components 0..255).
    ImageData(int width, int height, glm::u8vec4 fill = {0, 0, 0, 255});

    bool Empty() const { return width == 0 || height == 0; }
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 colour);
};

// The next mipmap level: half the size (at least 1) with each pixel the rounded average of the
// 2x2 block it covers; on an odd side the last column or row is averaged with itself.
ImageData HalfSize(const ImageData& image);

// Decodes PNG, JPEG, TGA, BMP... into RGBA8. Throws FormatException naming the file when it
// is missing or cannot be decoded (a broken asset is a configuration error).
ImageData LoadImageFile(const std::string& path);

// The size an image file says it has, read from its header without decoding the pixels. Throws
// FormatException naming the file when it is missing or its header cannot be read.
struct ImageSize {
    int width = 0;
    int height = 0;
};
ImageSize ReadImageSize(const std::string& path);

// Writes a PNG; false with a logged warning when the file cannot be written.
bool WritePng(const ImageData& image, const std::string& path);

}  // namespace engine
