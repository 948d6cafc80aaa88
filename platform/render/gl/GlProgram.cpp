/*
 * Compiles two shader stages and links them into one program, whose id is all that outlives
 * construction. Failed compiling or linking releases the GL objects made so far, then throws with
 * the log.
 */
#include "platform/render/gl/GlProgram.h"

#include <stdexcept>

namespace Engine {

namespace {
GLuint Compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  // The log belongs to the shader, so it is read before the delete; a longer one is cut to fit.
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glDeleteShader(shader);
  throw std::runtime_error(std::string("shader does not compile: ") + log);
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the vertex shader is released
    // here.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion; GL frees it once the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return;
  char log[1024] = {};
  glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  // The destructor will not run after this throw either.
  glDeleteProgram(id_);
  throw std::runtime_error(std::string("shaders do not link: ") + log);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace Engine
