#pragma once
// The GLSL bodies from Engine/Render/Shaders, embedded at build time (without the version line,
// which GlProgram adds for desktop GL or GL ES). Internal to the render library.

namespace engine::shaders {

extern const char* const k_Common_glsl;
extern const char* const k_Surface_vert;
extern const char* const k_Surface_frag;
extern const char* const k_ShadowDepth_vert;
extern const char* const k_ShadowDepth_frag;
extern const char* const k_Outline_vert;
extern const char* const k_Outline_frag;
extern const char* const k_FullScreen_vert;
extern const char* const k_Copy_frag;
extern const char* const k_Fill_frag;
extern const char* const k_Pixelate_frag;

}  // namespace engine::shaders
