#pragma once
// Compiling and linking one shader program; internal to the render library.

#include <string>

#include "Engine/Render/Internal/GlApi.h"

namespace engine {

// Returns the linked program, or 0 with the compiler's log in `error`.
GLuint BuildProgram(const char* vertexBody, const char* fragmentBody, const std::string& name, std::string& error);

}  // namespace engine
