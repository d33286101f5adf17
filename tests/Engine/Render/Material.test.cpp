/*
 * Treats a material as a plain value: named floats, colours and textures plus a set of keywords,
 * all set and read back through the object itself. The tests cover what a copy shares with its
 * source, what a read gives when nothing was set, and what a repeated call changes.
 */
#include "Engine/Render/Material.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Material, CopyIsAnIndependentInstance) {
    Material shared;
    shared.SetColor("_EmissionColor", {1, 1, 1, 1});
    shared.EnableKeyword("_EMISSION");
    // Edits to the copy below must not reach the source, so the copy needs its own properties and
    // keywords, not a view of the source's.
    Material instance = shared;
    instance.SetColor("_EmissionColor", {0, 0, 0, 1});
    instance.DisableKeyword("_EMISSION");
    instance.SetFloat("_PixelSize", 4);
    EXPECT_EQ(shared.GetColor("_EmissionColor"), glm::vec4(1, 1, 1, 1));
    EXPECT_TRUE(shared.IsKeywordEnabled("_EMISSION"));
    // GetFloat gives 0 for a name that was not set, so only HasProperty can tell a missing float
    // from a stored zero.
    EXPECT_FALSE(shared.HasProperty("_PixelSize"));
    EXPECT_FALSE(instance.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(instance.GetFloat("_PixelSize"), 4.0f);
}

TEST(Material, DefaultsAndMissingProperties) {
    const Material m(ShaderKind::Unlit);
    EXPECT_EQ(m.Shader(), ShaderKind::Unlit);
    EXPECT_EQ(m.Color(), glm::vec4(1.0f));
    EXPECT_EQ(m.GetColor("_EmissionColor"), glm::vec4(0.0f));
    EXPECT_EQ(m.GetFloat("_PixelSize"), 0.0f);
    EXPECT_EQ(m.MainTexture(), nullptr);
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
}

TEST(Material, KeywordsToggleIdempotently) {
    Material m;
    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_EMISSION");
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION")) << "a keyword enabled twice must go with one disable";
    m.DisableKeyword("_NEVER_ENABLED");
    EXPECT_FALSE(m.IsKeywordEnabled("_NEVER_ENABLED"));
}

TEST(Material, SettingAPropertyAgainReplacesIt) {
    Material m;
    m.SetFloat("_PixelSize", 2);
    m.SetFloat("_PixelSize", 8);
    EXPECT_EQ(m.GetFloat("_PixelSize"), 8.0f);
    auto texture = Texture::White();
    m.SetMainTexture(texture);
    EXPECT_EQ(m.MainTexture(), texture);
    EXPECT_EQ(m.TexturePointer("_MainTex"), texture.get());
}

}  // namespace
}  // namespace engine
