#pragma once
// The GL entry points, internal to the render library. We call only functions common to
// OpenGL 3.3 core and OpenGL ES 3.0, which libGL (GLVND) and libGLESv3 export directly, so no
// loader is needed: prototypes come from the Khronos headers and the linker binds them. On a
// desktop, GLVND dispatches the same entry points to an ES context made current through EGL
// (grell --gles); the shader dialect is chosen per context at run time (GlProgram.h).

#if defined(__ANDROID__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
