#pragma once
// How many presents ago the current window's back buffer was drawn, as the driver tells it
// (EGL_EXT_buffer_age or GLX_EXT_buffer_age on the current context's drawable): 1 when it still
// holds the frame presented last, 0 when its contents are undefined or the driver does not say
// (after a resize, a fullscreen switch or a compositor change the driver answers 0). Asked after a
// present, before drawing the next frame; needs the window's GL context current.
namespace Engine {

int BackBufferAge();

}  // namespace Engine
