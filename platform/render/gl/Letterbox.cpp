/*
 * Takes the box around the canvas areas, clamps it to the screen and returns what is left at its
 * sides.
 */
#include "platform/render/gl/Letterbox.h"

#include <algorithm>

namespace Engine {

std::vector<Rect> LetterboxBars(const std::vector<Rect>& canvasAreas, Vector2 screen) {
  if (canvasAreas.empty()) return {};
  Vector2 lo = screen, hi{0, 0};
  for (const Rect& r : canvasAreas) {
    lo = glm::min(lo, r.min());
    hi = glm::max(hi, r.max());
  }
  lo = glm::clamp(lo, Vector2{0, 0}, screen);
  // Clamped from lo, not from zero, so the box cannot turn inside out when every canvas lies off
  // the screen.
  hi = glm::clamp(hi, lo, screen);
  std::vector<Rect> bars;
  const auto add = [&bars](float x, float y, float w, float h) {
    if (w > 0 && h > 0) bars.push_back({x, y, w, h});
  };
  add(0, 0, lo.x, screen.y);
  add(hi.x, 0, screen.x - hi.x, screen.y);
  add(lo.x, 0, hi.x - lo.x, lo.y);
  add(lo.x, hi.y, hi.x - lo.x, screen.y - hi.y);
  return bars;
}

}  // namespace Engine
