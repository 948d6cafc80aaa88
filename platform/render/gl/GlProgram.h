#pragma once
// One linked GLSL program from vertex and fragment source; a shader that does not compile or
// link throws std::runtime_error with the driver's log. Needs a current GL context.
#include <epoxy/gl.h>

#include <string>

namespace Engine {

class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace Engine
