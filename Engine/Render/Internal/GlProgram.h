#pragma once
// Compiling and linking one shader program; internal to the render library.

#include <string>

#include "Engine/Render/Internal/GlApi.h"

namespace engine {

// The two kinds of context the renderer draws with; one set of shaders serves both.
enum class GlDialect { Desktop33, Es30 };

// What the current context speaks: ES when its version text says "OpenGL ES".
GlDialect CurrentGlDialect();

// The lines every shader starts with: the version, and on ES the default precisions (which
// desktop GLSL does not need).
const char* GlslPrelude(GlDialect dialect);

// Returns the linked program, or 0 with the compiler's log in `error`.
GLuint BuildProgram(GlDialect dialect, const char* vertexBody, const char* fragmentBody, const std::string& name,
                    std::string& error);

}  // namespace engine
