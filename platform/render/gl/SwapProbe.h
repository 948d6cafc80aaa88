#pragma once
// Whether the window's back buffer still holds the presented frame after a present, as with
// software GL (which copies the picture out) and unlike a GPU swapping buffers. Tried, not
// assumed, on the game's own first frames, so start-up waits for no test pictures: each of the
// first two is drawn whole and marked in its bottom-left pixel with a near-black colour of its
// own, and the back buffer is read there after its present; a third whole frame wipes the mark
// off. Only when both marks read back may a frame redraw just the part that changed. Needs the
// window's GL context current.
#include "platform/core/Math.h"

#include <optional>

namespace Engine {

class SwapProbe {
 public:
  // Before each frame is drawn into the window: reads back the mark the last present left.
  void BeforeFrame();
  // The coming frame must be drawn whole.
  bool drawWhole() const { return frames_ <= kMarks; }
  // After a frame was drawn whole, before it is presented: the colour to mark it with, if any.
  std::optional<Color> NextMark();
  // Known, and kept.
  bool kept() const { return frames_ > kMarks && kept_; }

 private:
  static constexpr int kMarks = 2;
  int frames_ = 0;       // whole frames drawn while probing
  bool marked_ = false;  // the frame presented last carries mark frames_ - 1, not yet read
  bool kept_ = true;
};

}  // namespace Engine
