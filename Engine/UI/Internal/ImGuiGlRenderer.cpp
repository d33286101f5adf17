/*
 * Picks one of two builds of Dear ImGui's OpenGL 3 renderer at run time by handing out a constant
 * table of its functions with the matching GLSL version line. Callers go through the table, so the
 * desktop and ES builds can sit in one program under different names.
 */
#include "Engine/UI/Internal/ImGuiGlRenderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "Engine/Render/Internal/GlApi.h"

// These names must match the renames in ImGuiGlRendererEs.cpp, or the table for ES does not link.
bool ImGui_ImplOpenGL3Es_Init(const char* glslVersion);
void ImGui_ImplOpenGL3Es_Shutdown();
void ImGui_ImplOpenGL3Es_NewFrame();
void ImGui_ImplOpenGL3Es_RenderDrawData(ImDrawData* drawData);
void ImGui_ImplOpenGL3Es_DestroyFontsTexture();
bool ImGui_ImplOpenGL3Es_CreateDeviceObjects();

namespace engine {

// The reference is to a function-local static, so it stays valid after the call and repeated calls
// give the same table.
const ImGuiGlRenderer& ImGuiGlRendererFor(bool gles) {
#if defined(__ANDROID__)
    // Android's Dear ImGui is built for ES already, and ES is all there is.
    (void)gles;
    static const ImGuiGlRenderer only{"#version 300 es",
                                      ImGui_ImplOpenGL3_Init,
                                      ImGui_ImplOpenGL3_Shutdown,
                                      ImGui_ImplOpenGL3_NewFrame,
                                      ImGui_ImplOpenGL3_RenderDrawData,
                                      ImGui_ImplOpenGL3_DestroyFontsTexture,
                                      ImGui_ImplOpenGL3_CreateDeviceObjects};
    return only;
#else
    // Entries are matched by position to the struct's fields. Shutdown, NewFrame and
    // DestroyFontsTexture have the same type, so swapping them would still compile.
    static const ImGuiGlRenderer desktop{"#version 330 core",
                                         ImGui_ImplOpenGL3_Init,
                                         ImGui_ImplOpenGL3_Shutdown,
                                         ImGui_ImplOpenGL3_NewFrame,
                                         ImGui_ImplOpenGL3_RenderDrawData,
                                         ImGui_ImplOpenGL3_DestroyFontsTexture,
                                         ImGui_ImplOpenGL3_CreateDeviceObjects};
    static const ImGuiGlRenderer es{"#version 300 es",
                                    ImGui_ImplOpenGL3Es_Init,
                                    ImGui_ImplOpenGL3Es_Shutdown,
                                    ImGui_ImplOpenGL3Es_NewFrame,
                                    ImGui_ImplOpenGL3Es_RenderDrawData,
                                    ImGui_ImplOpenGL3Es_DestroyFontsTexture,
                                    ImGui_ImplOpenGL3Es_CreateDeviceObjects};
    return gles ? es : desktop;
#endif
}

void FlushGlCommands() { glFlush(); }

}  // namespace engine
