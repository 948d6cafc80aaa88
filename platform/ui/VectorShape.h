#pragma once
// Sprites drawn from vector descriptions: a sprite is a box of pixels and a list of shapes,
// painted (or cut out) in order, anti-aliased by 4x4 supersampling into an alpha mask (only
// pixels an edge passes through are sampled; the others are wholly in or out). Shapes
// are in the sprite's pixel space, y up; each may be limited to a clip box.
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct VectorShape {
  enum class Kind { Circle, Ring, RoundRect, RoundFrame, Polygon, Segment } kind = Kind::Circle;
  Vector2 a{0, 0};       // centre, or min corner, or segment start
  Vector2 b{0, 0};       // max corner, or segment end
  float radius = 0;      // circle/ring radius, corner radius
  float width = 0;       // ring, frame and segment thickness
  std::vector<Vector2> points;  // polygon, any winding
  bool cut = false;      // erases instead of painting
  Vector2 clipMin{-1e9f, -1e9f};
  Vector2 clipMax{1e9f, 1e9f};

  bool Inside(Vector2 p) const;
  // At least how far p is from where Inside changes (its clip box's edges included).
  float EdgeDistance(Vector2 p) const;
};

// Shapes as sprites are described.
namespace VectorShapes {
VectorShape Circle(Vector2 centre, float radius);
VectorShape Ring(Vector2 centre, float radius, float width);
VectorShape RoundRect(Vector2 min, Vector2 max, float radius);
VectorShape Frame(Vector2 min, Vector2 max, float radius, float width);
VectorShape Polygon(std::vector<Vector2> points);
VectorShape Segment(Vector2 a, Vector2 b, float width);
VectorShape Cut(VectorShape s);
VectorShape Clipped(VectorShape s, Vector2 min, Vector2 max);
}  // namespace VectorShapes

struct VectorSprite {
  std::string name;
  int width = 64, height = 64;
  // Borders kept unscaled when the sprite is sliced: left, bottom, right, top, in pixels.
  Vector4 border{0, 0, 0, 0};
  std::vector<VectorShape> shapes;
};

// The sprite's alpha mask, row 0 at the bottom.
std::vector<std::uint8_t> Rasterize(const VectorSprite& sprite);

// The sprites every world has: "White", "Circle", "Ball", "Coin", "Panel", "PanelFrame", "Arrow",
// "ArrowLeft", "Lock", "Bolt", "Star", "SpeakerOn", "SpeakerOff", "VibrateOn", "VibrateOff".
std::vector<VectorSprite> BuiltinSprites();

}  // namespace Engine
