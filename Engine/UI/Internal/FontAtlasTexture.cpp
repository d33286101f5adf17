/*
 * Moves ImGui's glyph coverage into a single-channel GL texture and gives the atlas that texture's
 * name as its id. The texture binding and the two unpack settings changed on the way are read
 * first and put back afterwards, so other GL code sees its own state. The caller keeps the
 * returned name and hands it back for deletion.
 */
#include "Engine/UI/Internal/FontAtlasTexture.h"

#include <cstdint>

#include <imgui.h>

#if defined(__ANDROID__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

namespace engine {

unsigned int UploadFontAtlas(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    // Leaves before any GL state is touched.
    if (pixels == nullptr || width <= 0 || height <= 0) return 0;

    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLint previousAlignment = 4, previousRowLength = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &previousRowLength);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // ImGui's shader multiplies the vertex colour by the texel: white with the coverage as
    // alpha, as its own RGBA upload has it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    // With the default alignment of 4, a 510-byte row would be read as 512 bytes and the glyphs
    // would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of single bytes
    // Zero means the rows are exactly `width` texels long.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, previousRowLength);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));

    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)));
    // glTexImage2D has already copied the pixels, so they can go.
    atlas.ClearTexData();  // the glyphs' places stay; a rebuild rasterises anew
    return texture;
}

void DeleteFontAtlasTexture(ImFontAtlas& atlas, unsigned int texture) {
    if (texture == 0) return;
    const GLuint name = texture;
    glDeleteTextures(1, &name);
    atlas.SetTexID(nullptr);
}

}  // namespace engine
