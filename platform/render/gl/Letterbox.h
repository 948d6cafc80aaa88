#pragma once
// The bars of a screen that no canvas covers: the screen outside the box around every canvas
// area, as up to four rects (left, right, below, above), empty ones left out. No canvas: no bars.
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Engine {

std::vector<Rect> LetterboxBars(const std::vector<Rect>& canvasAreas, Vector2 screen);

}  // namespace Engine
