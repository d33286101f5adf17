#pragma once
// The GL entry points, internal to the render library. We call only functions common to
// OpenGL 3.3 core and OpenGL ES 3.0, which libGL (GLVND) and libGLESv3 export directly, so no
// loader is needed: prototypes come from the Khronos headers and the linker binds them.

#if defined(__ANDROID__)
#include <GLES3/gl3.h>
#define GRELL_GLSL_VERSION "#version 300 es\n"
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#define GRELL_GLSL_VERSION "#version 330 core\n"
#endif
