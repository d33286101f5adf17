// Dear ImGui's OpenGL 3 renderer built for OpenGL ES 3.0 from the source Debian ships with
// libimgui-dev; the build passes its path. Its names get an "Es" so that it sits beside the
// desktop build from libimgui.a in one program.

#define IMGUI_IMPL_OPENGL_ES3 1
#define ImGui_ImplOpenGL3_Init ImGui_ImplOpenGL3Es_Init
#define ImGui_ImplOpenGL3_Shutdown ImGui_ImplOpenGL3Es_Shutdown
#define ImGui_ImplOpenGL3_NewFrame ImGui_ImplOpenGL3Es_NewFrame
#define ImGui_ImplOpenGL3_RenderDrawData ImGui_ImplOpenGL3Es_RenderDrawData
#define ImGui_ImplOpenGL3_CreateFontsTexture ImGui_ImplOpenGL3Es_CreateFontsTexture
#define ImGui_ImplOpenGL3_DestroyFontsTexture ImGui_ImplOpenGL3Es_DestroyFontsTexture
#define ImGui_ImplOpenGL3_CreateDeviceObjects ImGui_ImplOpenGL3Es_CreateDeviceObjects
#define ImGui_ImplOpenGL3_DestroyDeviceObjects ImGui_ImplOpenGL3Es_DestroyDeviceObjects
#define ImGui_ImplOpenGL3_Data ImGui_ImplOpenGL3Es_Data

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wshadow"
#endif
// NOLINTNEXTLINE(bugprone-suspicious-include): compiling that source here is the point
#include GRELL_IMGUI_OPENGL3_SOURCE
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
