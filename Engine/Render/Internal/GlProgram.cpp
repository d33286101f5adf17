/*
 * Turns GLSL bodies into a linked program for the dialect of the current context. BuildProgram
 * compiles the vertex stage, then the fragment stage, and links the two. Each failure path deletes
 * the GL objects made so far and returns 0 with the driver's log, prefixed by the program name and
 * the step that failed.
 */
#include "Engine/Render/Internal/GlProgram.h"

#include <cstring>
#include <vector>

#include "Engine/Render/Internal/ShaderSources.h"

namespace engine {
namespace {

GLuint Compile(GlDialect dialect, GLenum stage, const char* body, std::string& log) {
    // The order matters: the version line has to come first in GLSL, and the shared code must
    // precede the body that uses it.
    const char* parts[] = {GlslPrelude(dialect), shaders::k_Common_glsl, body};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed byte keeps the text terminated even when the driver reports a log
        // length of 0.
        std::vector<char> text(static_cast<std::size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        log = text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlDialect CurrentGlDialect() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // ES contexts put this prefix before the version number, while desktop ones start with the
    // number itself. A null string counts as desktop.
    return version && std::strncmp(version, "OpenGL ES", 9) == 0 ? GlDialect::Es30 : GlDialect::Desktop33;
}

const char* GlslPrelude(GlDialect dialect) {
    // highp everywhere: the shadow comparison and world positions of a 60 m level need it, and
    // every ES 3.0 GPU has it in fragment shaders.
    return dialect == GlDialect::Es30 ? "#version 300 es\n"
                                        "precision highp float;\n"
                                        "precision highp int;\n"
                                        "precision highp sampler2D;\n"
                                        "precision highp sampler2DShadow;\n"
                                      : "#version 330 core\n";
}

GLuint BuildProgram(GlDialect dialect, const char* vertexBody, const char* fragmentBody, const std::string& name,
                    std::string& error) {
    std::string log;
    GLuint vs = Compile(dialect, GL_VERTEX_SHADER, vertexBody, log);
    if (!vs) {
        error = name + " vertex shader: " + log;
        return 0;
    }
    GLuint fs = Compile(dialect, GL_FRAGMENT_SHADER, fragmentBody, log);
    if (!fs) {
        glDeleteShader(vs);
        error = name + " fragment shader: " + log;
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL keeps it until the program lets go. From here
    // on, deleting the program is enough to release all three.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length) + 1);
        glGetProgramInfoLog(program, length, nullptr, text.data());
        error = name + " link: " + text.data();
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine
