/*
 * Builds a program in two steps, compiling each shader and then linking them. The id is set only
 * after a successful link; each failure deletes the GL objects made so far and keeps the driver's
 * log as the error.
 */
#include "engine/backend/windowed/gl_program.h"

#include <vector>

namespace engine {

namespace {

GLuint Compile(GLenum kind, std::string_view source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  // The length is passed because a string_view need not end in a null character.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // At least one zeroed char, so the log reads as an empty string when the driver supplies none.
    std::vector<char> log(static_cast<size_t>(logLength > 0 ? logLength : 1));
    glGetShaderInfoLog(shader, logLength, nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error_);
  if (!vs) return;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error_);
  if (!fs) {
    glDeleteShader(vs);
    return;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    std::vector<char> log(static_cast<size_t>(logLength > 0 ? logLength : 1));
    glGetProgramInfoLog(program, logLength, nullptr, log.data());
    error_ = std::string("link: ") + log.data();
    glDeleteProgram(program);
    return;
  }
  id_ = program;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

}  // namespace engine
