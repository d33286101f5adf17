#include "Engine/Render/ImageData.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"

namespace engine {
namespace {

TEST(ImageData, PngRoundTripKeepsRowOrderAndAlpha) {
    ImageData image(3, 2, {10, 20, 30, 255});
    image.Set(0, 0, {255, 0, 0, 128});  // top left
    image.Set(2, 1, {0, 0, 255, 255});  // bottom right
    const auto path = (std::filesystem::temp_directory_path() / "grell-image-test.png").string();
    ASSERT_TRUE(WritePng(image, path));
    const ImageData back = LoadImageFile(path);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    std::filesystem::remove(path);
}

TEST(ImageData, ErrorsNameTheFile) {
    try {
        LoadImageFile("/nonexistent/wall.png");
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/wall.png"), std::string::npos);
    }
    EXPECT_FALSE(WritePng(ImageData(1, 1), "/nonexistent/dir/shot.png"));
    EXPECT_THROW(ImageData(2, 2).At(2, 0), ArgumentOutOfRangeException);
}

TEST(ImageData, RefusesANegativeSizeBeforeAllocating) {
    // Negative sizes would wrap into an enormous pixel count if multiplied first.
    const std::pair<int, int> sizes[] = {{-2, 2}, {3, -1}, {-1, -1}, {-1, 0}};
    for (const auto& [w, h] : sizes) EXPECT_THROW(ImageData(w, h), ArgumentOutOfRangeException) << w << " x " << h;
}

// Each mipmap level averages the 2x2 block under each pixel (rounded), down to 1x1; an odd side
// averages its last column or row with itself.
TEST(ImageData, HalfSizeAveragesEachBlockDownToOnePixel) {
    ImageData image(4, 2, {0, 0, 0, 255});
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(1, 0, {255, 0, 0, 255});
    image.Set(0, 1, {0, 0, 0, 255});
    image.Set(1, 1, {1, 0, 0, 0});
    image.Set(2, 0, {10, 20, 30, 40});
    image.Set(3, 0, {10, 20, 30, 40});
    image.Set(2, 1, {10, 20, 30, 40});
    image.Set(3, 1, {10, 20, 30, 40});
    const ImageData half = HalfSize(image);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.At(0, 0), (glm::u8vec4{128, 0, 0, 191}));  // (511 + 2) / 4, (765 + 2) / 4
    EXPECT_EQ(half.At(1, 0), (glm::u8vec4{10, 20, 30, 40}));
    const ImageData quarter = HalfSize(half);
    ASSERT_EQ(quarter.width, 1);
    ASSERT_EQ(quarter.height, 1);
    EXPECT_EQ(quarter.At(0, 0), (glm::u8vec4{69, 10, 15, 116}));

    ImageData odd(3, 1, {0, 0, 0, 0});
    odd.Set(2, 0, {200, 100, 40, 255});
    const ImageData oddHalf = HalfSize(odd);
    ASSERT_EQ(oddHalf.width, 1);
    EXPECT_EQ(oddHalf.At(0, 0), (glm::u8vec4{0, 0, 0, 0})) << "the pixel covers columns 0 and 1";
    const ImageData column = HalfSize(ImageData(1, 5, {7, 7, 7, 7}));
    EXPECT_EQ(column.width, 1);
    EXPECT_EQ(column.height, 2);
    EXPECT_EQ(column.At(0, 1), (glm::u8vec4{7, 7, 7, 7}));
}

TEST(Texture, RejectsPixelsThatDoNotMatchTheSize) {
    ImageData bad(2, 2);
    bad.pixels.resize(8);
    EXPECT_THROW(Texture{bad}, ArgumentException);
    EXPECT_THROW(Texture{ImageData()}, ArgumentException);
    Texture texture(ImageData(2, 2));
    const auto version = texture.Version();
    texture.SetSampler({FilterMode::Point, WrapMode::Clamp});
    EXPECT_NE(texture.Version(), version) << "a sampler change must reach the GPU copy";
    EXPECT_EQ(Texture::White()->Pixels().At(0, 0), (glm::u8vec4{255, 255, 255, 255}));
}

// A texture from a file knows its size from the header at once and decodes when first drawn.
TEST(Texture, FromAFileTheSizeIsKnownAtOnceAndThePixelsArriveWhenFirstAsked) {
    ImageData image(3, 2, {10, 20, 30, 255});
    image.Set(2, 1, {0, 0, 255, 128});
    const auto path = (std::filesystem::temp_directory_path() / "grell-texture-lazy.png").string();
    ASSERT_TRUE(WritePng(image, path));
    LogCapture log;
    const auto texture = Texture::FromFile(path, {FilterMode::Point, WrapMode::Clamp});
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_FALSE(texture->IsDecoded());
    EXPECT_EQ(texture->Pixels().pixels, image.pixels);
    EXPECT_TRUE(texture->IsDecoded());

    // Pixels set before the first draw replace the file's: it is never decoded (nor missed).
    const auto replaced = Texture::FromFile(path);
    std::filesystem::remove(path);
    replaced->SetPixels(ImageData(4, 4, {1, 2, 3, 4}));
    EXPECT_EQ(replaced->Width(), 4);
    EXPECT_EQ(replaced->Pixels().At(3, 3), (glm::u8vec4{1, 2, 3, 4}));
    EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();

    // A file whose header cannot be read is still refused when it is loaded, naming it.
    std::ofstream(path, std::ios::binary) << "not an image at all";
    EXPECT_THROW(Texture::FromFile(path), FormatException);
    std::filesystem::remove(path);
    EXPECT_THROW(Texture::FromFile(path), FormatException);
}

// What happens to the file between load and first draw: gone, damaged past its header, or
// replaced by a picture of another size. Each warns once, naming the file, and draws white
// (what "no texture" draws) at the size the header gave.
TEST(Texture, AFileGoneOrDamagedByTheFirstDrawWarnsOnceAndDrawsWhite) {
    const auto path = (std::filesystem::temp_directory_path() / "grell-texture-damaged.png").string();
    const auto rewrite = [&](const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    struct Case {
        const char* what;
        std::function<void(const std::string& png)> damage;
    };
    const Case cases[] = {
        {"gone", [&](const std::string&) { std::filesystem::remove(path); }},
        // The signature and the header chunk survive, the pixel data does not.
        {"damaged", [&](const std::string& png) { rewrite(png.substr(0, 33) + std::string(64, '\x5a')); }},
        {"another size",
         [&](const std::string&) {
             ASSERT_TRUE(WritePng(ImageData(5, 1, {9, 9, 9, 255}), path));
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePng(ImageData(8, 6, {200, 10, 10, 255}), path));
        std::ifstream in(path, std::ios::binary);
        const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto texture = Texture::FromFile(path);
        c.damage(png);
        LogCapture log;
        const ImageData& pixels = texture->Pixels();
        texture->Pixels();
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning) << c.what;
        EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos) << log.Lines()[0].text;
        EXPECT_EQ(pixels.width, 1) << c.what;
        EXPECT_EQ(pixels.height, 1) << c.what;
        EXPECT_EQ(pixels.At(0, 0), Texture::White()->Pixels().At(0, 0)) << c.what;
        EXPECT_EQ(texture->Width(), 8) << c.what;
        EXPECT_EQ(texture->Height(), 6) << c.what;
        EXPECT_TRUE(texture->IsDecoded()) << c.what;
    }
    std::filesystem::remove(path);
}

// Decoding ahead: the files are decoded on the texture decoder's thread as they load.
class TextureDecodedAhead : public ::testing::Test {
protected:
    TextureDecodedAhead() { Texture::DecodeAhead(true); }
    ~TextureDecodedAhead() override {
        Texture::DecodeAhead(false);
        Texture::FinishDecodingAhead();
        for (const auto& path : paths_) std::filesystem::remove(path);
    }
    std::string Png(const std::string& name, const ImageData& image) {
        // The process id keeps tests run at once (other builds, other worktrees) off each other's files.
        const auto path = (std::filesystem::temp_directory_path() /
                           ("grell-ahead-" + name + "-" + std::to_string(::getpid()) + ".png"))
                              .string();
        EXPECT_TRUE(WritePng(image, path));
        paths_.push_back(path);
        return path;
    }
    static ImageData Pattern(int width, int height, std::uint8_t seed) {
        ImageData image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.Set(x, y,
                          {static_cast<std::uint8_t>(x * 7 + seed), static_cast<std::uint8_t>(y * 13 + seed),
                           static_cast<std::uint8_t>(seed), 255});
        return image;
    }

private:
    std::vector<std::string> paths_;
};

// Which thread wrote each line, to show that a worker's failure is told on the main thread.
class ThreadOfEachLine final : public LogSink {
public:
    ThreadOfEachLine() { Log::AddSink(this); }
    ~ThreadOfEachLine() override { Log::RemoveSink(this); }
    void Write(LogLevel, std::string_view) override { threads.push_back(std::this_thread::get_id()); }
    std::vector<std::thread::id> threads;
};

TEST_F(TextureDecodedAhead, ThePixelsAreTheFilesWhetherTheDecoderOrTheFirstDrawComesFirst) {
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<ImageData> images;
    for (int i = 0; i < 12; ++i) {
        images.push_back(Pattern(17 + i, 9 + 2 * i, static_cast<std::uint8_t>(i * 19)));
        textures.push_back(Texture::FromFile(Png(std::to_string(i), images.back())));
    }
    // The last ones are most likely still queued, so the draw decodes them itself.
    for (std::size_t i = 12; i-- > 6;) EXPECT_EQ(textures[i]->Pixels().pixels, images[i].pixels) << i;
    Texture::FinishDecodingAhead();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(textures[i]->Pixels().pixels, images[i].pixels) << i;
}

// A file removed once the decoder is done: the texture decoded ahead still draws its picture;
// one loaded to be decoded at its first draw (a sprite) finds the file gone and warns.
TEST_F(TextureDecodedAhead, OnlyTexturesThatMayDecodeAheadAreDecodedBeforeTheirFirstDraw) {
    const ImageData image = Pattern(6, 4, 77);
    const std::string path = Png("removed", image);
    LogCapture log;
    const auto ahead = Texture::FromFile(path);
    const auto atFirstDraw = Texture::FromFile(path, {}, /*decodeAhead=*/false);
    Texture::FinishDecodingAhead();
    std::filesystem::remove(path);
    EXPECT_EQ(ahead->Pixels().pixels, image.pixels);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(atFirstDraw->Pixels().width, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("when first drawn"), std::string::npos) << log.Lines()[0].text;
}

TEST_F(TextureDecodedAhead, AFileDamagedBeforeItsDecodeWarnsOnceOnTheMainThreadAtTheFirstDraw) {
    const std::string path = Png("damaged", ImageData(8, 6, {200, 10, 10, 255}));
    std::string png;
    {
        std::ifstream in(path, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << png.substr(0, 33) + std::string(64, '\x5a');
    ThreadOfEachLine threads;
    LogCapture log;
    const auto texture = Texture::FromFile(path);
    Texture::FinishDecodingAhead();
    EXPECT_TRUE(log.Lines().empty()) << "the decoder does not log";
    const ImageData& pixels = texture->Pixels();
    texture->Pixels();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text.rfind("Texture: cannot decode '" + path + "' when first drawn (", 0), 0u)
        << log.Lines()[0].text;
    ASSERT_EQ(threads.threads.size(), 1u);
    EXPECT_EQ(threads.threads[0], std::this_thread::get_id());
    EXPECT_EQ(pixels.width, 1);
    EXPECT_EQ(pixels.At(0, 0), (glm::u8vec4{255, 255, 255, 255}));
    EXPECT_EQ(texture->Width(), 8);
}

TEST_F(TextureDecodedAhead, PixelsSetOrATextureDroppedBeforeTheDecodeLeaveNoTrace) {
    const std::string path = Png("replaced", Pattern(64, 64, 3));
    LogCapture log;
    const auto replaced = Texture::FromFile(path);
    replaced->SetPixels(ImageData(2, 2, {1, 2, 3, 4}));
    for (int i = 0; i < 20; ++i) Texture::FromFile(path);  // dropped at once, decoded or passed by
    Texture::FinishDecodingAhead();
    std::filesystem::remove(path);
    EXPECT_EQ(replaced->Width(), 2);
    EXPECT_EQ(replaced->Pixels().At(1, 1), (glm::u8vec4{1, 2, 3, 4}));
    replaced->ReleasePixels();  // given pixels are kept
    EXPECT_EQ(replaced->Pixels().At(1, 1), (glm::u8vec4{1, 2, 3, 4}));
    EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();
}

// After the upload the renderer frees a file's pixels; asked for again, they come back from
// the file. Pixels in memory, and the white of a file that failed, stay (no second warning).
TEST(Texture, ReleasedPixelsOfAFileAreDecodedAgainWhenAskedFor) {
    const ImageData image(5, 3, {40, 50, 60, 255});
    const auto path =
        (std::filesystem::temp_directory_path() / ("grell-texture-release-" + std::to_string(::getpid()) + ".png"))
            .string();
    ASSERT_TRUE(WritePng(image, path));
    LogCapture log;
    const auto fromFile = Texture::FromFile(path);
    EXPECT_EQ(fromFile->Pixels().pixels, image.pixels);
    fromFile->ReleasePixels();
    EXPECT_FALSE(fromFile->IsDecoded());
    EXPECT_EQ(fromFile->Pixels().pixels, image.pixels);
    EXPECT_TRUE(fromFile->IsDecoded());

    Texture inMemory(ImageData(2, 2, {7, 7, 7, 7}));
    inMemory.ReleasePixels();
    EXPECT_TRUE(inMemory.IsDecoded());
    EXPECT_EQ(inMemory.Pixels().At(1, 0), (glm::u8vec4{7, 7, 7, 7}));

    const auto failed = Texture::FromFile(path);
    std::filesystem::remove(path);
    failed->Pixels();
    failed->ReleasePixels();
    EXPECT_EQ(failed->Pixels().width, 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
