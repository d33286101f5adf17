#pragma once
// Dear ImGui's OpenGL 3 renderer in both builds, internal to the UI library: Debian's libimgui.a
// holds the desktop one, and ImGuiGlRendererEs.cpp builds the OpenGL ES 3.0 one from the
// source Debian ships. The UI takes the one that matches its context.

struct ImDrawData;

namespace engine {

struct ImGuiGlRenderer {
    const char* glslVersion;  // the version line its shaders need
    bool (*Init)(const char* glslVersion);
    void (*Shutdown)();
    void (*NewFrame)();
    void (*RenderDrawData)(ImDrawData* drawData);
    void (*DestroyFontsTexture)();  // ImGui's own RGBA one; the UI uploads its own (FontAtlasTexture.h)
    bool (*CreateDeviceObjects)();
};

const ImGuiGlRenderer& ImGuiGlRendererFor(bool gles);

// Hands what was drawn so far to the driver (glFlush) without waiting for it.
void FlushGlCommands();

}  // namespace engine
