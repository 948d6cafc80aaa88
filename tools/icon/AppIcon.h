#pragma once
// The game's icon: a few of the interface's own vector sprites (the panel, the ball, a coin)
// laid on one square, drawn at any pixel size or written as SVG for the scalable icon.
#include "platform/core/Math.h"
#include "platform/render/gl/Picture.h"
#include "platform/ui/VectorShape.h"

#include <string>
#include <vector>

namespace Baltrix::Tools {

struct IconLayer {
  Engine::VectorSprite sprite;
  Engine::Color colour;
  Engine::Vector2 min;  // the sprite's lower-left corner on the unit square, y up
  float size = 1;       // its width on the unit square
};

// Bottom layer first. Throws std::runtime_error when a named sprite is not built in.
std::vector<IconLayer> AppIconLayers();

// The icon at size x size pixels, rows from the top, transparent where no layer paints.
Engine::Picture DrawAppIcon(int size);
// The same shapes as an SVG document of the given nominal size.
std::string AppIconSvg(int size);

}  // namespace Baltrix::Tools
