#include "platform/render/gl/BufferAge.h"

#include <epoxy/egl.h>
#include <epoxy/glx.h>

namespace Engine {

namespace {

int EglAge() {
  const EGLDisplay display = eglGetCurrentDisplay();
  if (display == EGL_NO_DISPLAY || !epoxy_has_egl_extension(display, "EGL_EXT_buffer_age")) return 0;
  EGLint age = 0;
  if (!eglQuerySurface(display, eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age)) return 0;
  return age > 0 ? age : 0;
}

int GlxAge() {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (!display || !drawable || !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_EXT_buffer_age"))
    return 0;
  unsigned int age = 0;
  glXQueryDrawable(display, drawable, GLX_BACK_BUFFER_AGE_EXT, &age);
  return static_cast<int>(age);
}

}  // namespace

int BackBufferAge() {
  // SDL makes its contexts through EGL (offscreen, Wayland, X11 when asked) or GLX (X11).
  if (epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT) return EglAge();
  // Not EGL: SDL made the context through GLX, whose library is therefore loaded. (Asking epoxy
  // whether GLX exists needs a display, and there is none to give before the context's.)
  if (glXGetCurrentContext()) return GlxAge();
  return 0;
}

}  // namespace Engine
