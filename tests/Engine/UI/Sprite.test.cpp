// The sprite loader reads pictures through the render library's image decoding.
#include "Engine/UI/Sprite.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "Engine/Core/Resources.h"
#include "Engine/Render/ImageData.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Font.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

class SpriteLoaderTest : public UIFixture {
protected:
    void SetUp() override {
        assets = data.Path() / "Assets";
        std::filesystem::create_directories(assets / "Resources" / "UI");
        // Width and height differ, so a swap of the two would show in the size check.
        engine::ImageData picture(6, 4, {10, 20, 30, 255});
        // One corner pixel stands out in colour and alpha. It is read back at the same
        // coordinates, so a mirrored picture would give the background colour there.
        picture.Set(5, 0, {255, 0, 0, 128});
        ASSERT_TRUE(WritePng(picture, (assets / "Resources" / "UI" / "Knob.png").string()));
        // Names passed to Load are relative to Resources under this root and have no extension:
        // "UI/Knob" stands for UI/Knob.png.
        Resources::SetAssetsRoot(assets);
    }
    std::filesystem::path assets;
};

TEST_F(SpriteLoaderTest, LoadsAPngAsASpriteOfItsSize) {
    auto sprite = Resources::Load<Sprite>("UI/Knob");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), glm::vec2(6, 4));
    ASSERT_TRUE(sprite->texture());
    EXPECT_EQ(sprite->texture()->Pixels().At(5, 0), glm::u8vec4(255, 0, 0, 128)) << "alpha is kept";
    EXPECT_EQ(Resources::Load<Sprite>("UI/Knob"), sprite) << "loaded once and shared";
    // A file that does not exist gives an empty result, while one that exists but cannot be
    // decoded throws, as the next test checks.
    EXPECT_FALSE(Resources::Load<Sprite>("UI/Missing"));
}

TEST_F(SpriteLoaderTest, AnUndecodablePngIsRefusedWithItsName) {
    std::FILE* f = std::fopen((assets / "Resources" / "UI" / "Broken.png").string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a png", f);
    std::fclose(f);
    try {
        Resources::Load<Sprite>("UI/Broken");
        FAIL() << "a broken picture must not load";
    } catch (const std::exception& e) {
        // The caller asked for "UI/Broken", so finding the extension in the message shows that the
        // error names the actual file.
        EXPECT_NE(std::string(e.what()).find("Broken.png"), std::string::npos) << e.what();
    }
}

TEST_F(SpriteLoaderTest, FontsLoadByPathAndKnowWhetherTheyAreCjk) {
    std::filesystem::create_directories(assets / "Resources" / "Fonts");
    // Both files stay empty: they are created and closed with nothing written. Loading must
    // therefore not depend on valid font data, and the differing CJK answers can only come from
    // the file names.
    for (const char* name : {"Plain.ttf", "NotoSansCJK-Regular.ttc"}) {
        std::FILE* f = std::fopen((assets / "Resources" / "Fonts" / name).string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    auto plain = Resources::Load<Font>("Fonts/Plain");
    auto cjk = Resources::Load<Font>("Fonts/NotoSansCJK-Regular");
    ASSERT_TRUE(plain && cjk);
    EXPECT_FALSE(plain->HasCjkGlyphs());
    EXPECT_TRUE(cjk->HasCjkGlyphs());
    // The font keeps the path of the file that was found, with the extension the request left out.
    EXPECT_EQ(plain->File().filename(), "Plain.ttf");
    EXPECT_FALSE(Font::Default()->HasCjkGlyphs());
}

}  // namespace
}  // namespace engine::test
