#pragma once
#include <string>
#include <string_view>

#include "engine/backend/windowed/gl.h"

namespace engine {

// A linked vertex + fragment shader pair. Compile or link errors are kept in error() and leave
// the program invalid (0), so a broken shader shows nothing rather than crashing.
class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  const std::string& error() const { return error_; }
  GLuint id() const { return id_; }
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
  std::string error_;
};

}  // namespace engine
