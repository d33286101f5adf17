// The font check before stb_truetype: whole system fonts pass, and damaged copies of DejaVu Sans
// are refused with a reason, never read out of bounds (the ASan build runs these too). The dry
// run of the rasteriser draws the system fonts cleanly at every size the GUI uses.

#include "Engine/UI/Internal/FontCheck.h"
#include "Engine/UI/Internal/FontRasterCheck.h"

#include <filesystem>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "tests/Engine/UI/FontMutations.h"

namespace grell::testing {
namespace {

using Bytes = std::vector<unsigned char>;

engine::FontCheckResult Check(const Bytes& bytes) {
    // A copy of exactly the size, so ASan sees any read past the end.
    std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return engine::CheckFontBytes(exact.get(), bytes.size());
}

class FontCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kDejaVuSans)) GTEST_SKIP() << "DejaVu Sans is not installed";
        font = ReadBytes(kDejaVuSans);
    }
    Bytes font;
};

TEST_F(FontCheckTest, InstalledTrueTypeFontsPass) {
    const auto result = Check(font);
    EXPECT_TRUE(result.usable) << result.reason;
    EXPECT_EQ(result.faceOffset, 0);
    const char* collection = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (std::filesystem::exists(collection)) {
        const auto face = Check(ReadBytes(collection));
        EXPECT_TRUE(face.usable) << face.reason;
        EXPECT_GT(face.faceOffset, 0);
    }
}

TEST_F(FontCheckTest, DamagedCopiesAreRefusedWithAReason) {
    const std::size_t head = TableOffset(font, "head"), hhea = TableOffset(font, "hhea"),
                      cmap = TableOffset(font, "cmap");
    ASSERT_NE(head, 0u);
    std::uint32_t compound = 0;
    const std::size_t compoundAt = FirstCompoundGlyph(font, compound);
    ASSERT_NE(compoundAt, 0u);
    const std::size_t directoryEnd = 12 + 16 * U16At(font, 4);
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    const std::vector<Case> cases = {
        {"glyph index format 0 in a long-format font", [&](Bytes& b) { PutU16(b, head + 50, 0); }},
        {"glyph index format 2", [&](Bytes& b) { PutU16(b, head + 50, 2); }},
        {"only the header and directory", [&](Bytes& b) { b.resize(directoryEnd); }},
        {"cut to 10 %", [&](Bytes& b) { b.resize(b.size() / 10); }},
        {"cut in the middle of the outlines", [&](Bytes& b) { b.resize(TableOffset(font, "glyf") + 1000); }},
        {"the first 3 bytes", [&](Bytes& b) { b.resize(3); }},
        {"no height", [&](Bytes& b) { PutU16(b, hhea + 4, 0), PutU16(b, hhea + 6, 0); }},
        {"more long metrics than glyphs", [&](Bytes& b) { PutU16(b, hhea + 34, 0xFFFF); }},
        {"a table past the end", [&](Bytes& b) { PutU16(b, TableEntry(font, "hmtx") + 8, 0x7FFF); }},
        {"no Unicode character map", [&](Bytes& b) { PutU16(b, cmap + 2, 0); }},
        {"a compound glyph containing itself", [&](Bytes& b) { PutU16(b, compoundAt + 12, compound); }},
        {"a collection naming a face past the end",
         [&](Bytes& b) { b = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0x7F, 0, 0, 0}; }},
    };
    for (const Case& c : cases) {
        Bytes damaged = font;
        c.damage(damaged);
        const auto result = Check(damaged);
        EXPECT_FALSE(result.usable) << c.name;
        EXPECT_FALSE(result.reason.empty()) << c.name;
    }
}

// Random bytes written over random places: whatever the check says, it reads in bounds.
TEST_F(FontCheckTest, RandomDamageIsNeverReadOutOfBounds) {
    std::mt19937 random(19);
    for (int round = 0; round < 40; ++round) {
        Bytes damaged = font;
        std::uniform_int_distribution<std::size_t> at(0, damaged.size() - 1);
        for (int i = 0; i < 8; ++i) damaged[at(random)] = static_cast<unsigned char>(random());
        Check(damaged);
    }
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{12}, std::size_t{64}, std::size_t{1000}})
        EXPECT_FALSE(Check(Bytes(font.begin(), font.begin() + static_cast<long>(size))).usable) << size;
}

// Oversampled 2 x 1 as the atlas does, the characters of the game's Western languages, and
// with `everyGlyph` every other glyph too (the fuzz target's settings at 24 pixels).
engine::FontRasterResult DryRun(const Bytes& bytes, int faceOffset, float pixelHeight, bool everyGlyph = false) {
    engine::FontRasterRequest request;
    request.everyGlyph = everyGlyph;
    request.pixelHeight = pixelHeight;
    request.oversampleH = 2;
    request.oversampleV = 1;
    for (std::uint32_t c = 0x20; c < 0x530; ++c) request.codepoints.push_back(c);
    std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return engine::CheckFontRaster(exact.get(), bytes.size(), faceOffset, request);
}

TEST_F(FontCheckTest, InstalledFontsDrawCleanlyAtEverySizeTheGuiUses) {
    std::vector<std::string> files = {kDejaVuSans};
    for (const char* other :
         {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"})
        if (std::filesystem::exists(other)) files.emplace_back(other);
    for (const std::string& file : files) {
        const Bytes bytes = ReadBytes(file);
        const auto check = Check(bytes);
        ASSERT_TRUE(check.usable) << file << ": " << check.reason;
        for (float size : {4.f, 9.f, 13.f, 24.f, 37.f, 64.f, 128.f, 256.f}) {
            const auto raster = DryRun(bytes, check.faceOffset, size);
            EXPECT_TRUE(raster.clean) << file << " at " << size << ": " << raster.reason;
        }
    }
}

TEST(FontRasterCheck, RefusesWhatItCannotDraw) {
    const Bytes font = ReadBytes(kDejaVuSans);
    if (font.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_FALSE(DryRun(font, 0, 0.f).clean);                               // no size
    EXPECT_FALSE(DryRun(font, 0, std::nanf("")).clean);                     // no size
    EXPECT_FALSE(DryRun(font, static_cast<int>(font.size()), 24.f).clean);  // no face there
    engine::FontRasterRequest request;
    request.pixelHeight = 24.f;
    request.oversampleH = 9;  // more than the rasteriser's filter takes
    request.codepoints = {'A'};
    EXPECT_FALSE(engine::CheckFontRaster(font.data(), font.size(), 0, request).clean);
}

// Fonts the fuzz target found stb_truetype failing on after an earlier check let them through:
// an outline rising above a glyph box that ends at the baseline, and a steep edge far from the
// origin whose crossings disagree by rounding (in glyphs 60 lines tall, which the box rule now
// refuses; the dry run refuses the same edges at a sane line height, below).
TEST(FontCheckRegressions, KeptFuzzInputsAreRefused) {
    const auto folder = std::filesystem::path(GRELL_SOURCE_DIR) / "fuzz" / "regressions" / "font";
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++inputs;
        const Bytes bytes = ReadBytes(entry.path().string());
        const auto check = Check(bytes);
        if (!check.usable) continue;
        const auto raster = DryRun(bytes, check.faceOffset, 24.f, true);
        EXPECT_FALSE(raster.clean) << entry.path() << " passes both checks";
    }
    EXPECT_GT(inputs, 0u);
}

// The steep-edge input with a line height the box rule accepts (its glyphs were 60 lines tall),
// drawn at the same scale (1.5 pixels a unit): the outlines the rasteriser gets are the same,
// so only the dry run can refuse it, by the assertion it counts on glyph 12.
TEST(FontRasterCheck, CountsTheRasterisersOwnAssertions) {
    Bytes bytes = ReadBytes(std::string(GRELL_SOURCE_DIR) +
                            "/fuzz/regressions/font/steep-edge-crossings-disagree-by-rounding.ttf");
    ASSERT_FALSE(bytes.empty());
    const std::size_t hhea = TableOffset(bytes, "hhea");
    ASSERT_NE(hhea, 0u);
    PutU16(bytes, hhea + 4, 2300);  // ascent
    PutU16(bytes, hhea + 6, 0);     // descent
    const auto check = Check(bytes);
    ASSERT_TRUE(check.usable) << check.reason;
    engine::FontRasterRequest request;
    request.pixelHeight = 3450.f;  // 1.5 pixels a unit, as 24 pixels were for a line of 16 units
    request.oversampleH = 2;
    request.everyGlyph = true;
    request.maxPixels = std::uint64_t{1} << 30;
    const auto raster = engine::CheckFontRaster(bytes.data(), bytes.size(), check.faceOffset, request);
    EXPECT_FALSE(raster.clean);
    EXPECT_EQ(raster.glyph, 12) << raster.reason;
    EXPECT_NE(raster.reason.find("the rasteriser's own checks fail on glyph 12"), std::string::npos) << raster.reason;
    // Within a small budget the same face is refused before anything is drawn.
    request.maxPixels = std::uint64_t{1} << 20;
    const auto budget = engine::CheckFontRaster(bytes.data(), bytes.size(), check.faceOffset, request);
    EXPECT_FALSE(budget.clean);
    EXPECT_NE(budget.reason.find("more room than an atlas holds"), std::string::npos) << budget.reason;
}

}  // namespace
}  // namespace grell::testing
