#pragma once
// Whether the window's back buffer still holds the presented frame after a present, as with
// software GL (which copies the picture out) and unlike a GPU swapping buffers. Tried, not
// assumed: two distinct frames are presented and read back. Only then may a frame redraw just
// the part that changed. Needs the window's GL context current.
#include <functional>

namespace Engine {

bool BackBufferKeptAfterPresent(const std::function<void()>& present);

}  // namespace Engine
