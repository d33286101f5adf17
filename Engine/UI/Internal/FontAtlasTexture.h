#pragma once
// The font atlas as a GL texture of one 8-bit channel, internal to the UI library. ImGui's
// OpenGL3 renderer uploads the atlas as RGBA (white with the glyphs' coverage as alpha) and
// keeps that copy and the alpha copy on the CPU: a 2048x2048 atlas is 16 MB on the GPU plus
// 20 MB on the CPU. Here the GPU holds one byte a texel (4 MB for that atlas) and samples as
// the same white-with-alpha, and the CPU copies are freed once uploaded.

struct ImFontAtlas;

namespace engine {

// Builds `atlas` if it is not built, uploads its coverage and makes that texture the atlas's
// texture id, then frees the atlas's CPU pixels. Returns the GL texture name, 0 when the
// atlas has no pixels. Needs the GL context current.
unsigned int UploadFontAtlas(ImFontAtlas& atlas);

// Deletes a texture UploadFontAtlas made (0: nothing) and clears the atlas's texture id.
void DeleteFontAtlasTexture(ImFontAtlas& atlas, unsigned int texture);

}  // namespace engine
