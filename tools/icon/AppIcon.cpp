/*
 * Builds the icon from a short list of tinted vector sprites, as pixels or as SVG. Both ways start
 * from AppIconLayers and use Placed to bring the shapes into the pixel space of the wanted size,
 * so a change to a layer shows in both. DrawAppIcon rasterises a layer into a coverage mask and
 * blends its colour over what lies below; AppIconSvg writes the same masks as SVG elements and
 * fills them with the colour. Shapes are kept y up until output, where both flip them.
 */
#include "tools/icon/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace Baltrix::Tools {

using Engine::Color;
using Engine::Vector2;
using Engine::VectorShape;
using Engine::VectorSprite;

namespace {

VectorSprite Builtin(const std::string& name) {
  for (VectorSprite& s : Engine::BuiltinSprites())
    if (s.name == name) return s;
  throw std::runtime_error("no built-in sprite named \"" + name + "\"");
}

// A clip box wider than this is no clip at all (the shapes' default).
constexpr float kNoClip = 1e8f;

bool Clips(const VectorShape& s) { return s.clipMin.x > -kNoClip || s.clipMin.y > -kNoClip || s.clipMax.x < kNoClip || s.clipMax.y < kNoClip; }

// The layer's shapes in the pixel space of a square of `size` pixels, y up.
std::vector<VectorShape> Placed(const IconLayer& layer, float size) {
  // Both axes use the scale taken from the width, which keeps the sprite's proportions. At 512
  // pixels the coin, with size 0.3 and corner 0.56, is 153.6 wide and starts at 286.72.
  const float scale = layer.size * size / static_cast<float>(layer.sprite.width);
  const Vector2 offset = layer.min * size;
  auto at = [&](Vector2 p) { return p * scale + offset; };
  std::vector<VectorShape> shapes = layer.sprite.shapes;
  for (VectorShape& s : shapes) {
    s.a = at(s.a);
    s.b = at(s.b);
    for (Vector2& p : s.points) p = at(p);
    s.radius *= scale;
    s.width *= scale;
    // The default box stays untouched: scaled down, its huge bounds could fall below kNoClip and
    // turn an unclipped shape into a clipped one.
    if (Clips(s)) {
      s.clipMin = at(s.clipMin);
      s.clipMax = at(s.clipMax);
    }
  }
  return shapes;
}

// Rounds to the nearest byte, so 0.13, 0.17, 0.36 becomes #212b5c. The clamp holds each channel to
// two digits, which with '#' and the terminator fill the 8 characters. Alpha is left out; the SVG
// carries it as fill-opacity.
std::string Hex(const Color& c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// The underscore keeps the pairs apart: layer 1, shape 12 is c1_12 and layer 11, shape 2 is c11_2.
std::string ClipId(std::size_t layer, std::size_t shape) {
  std::ostringstream id;
  id << 'c' << layer << '_' << shape;
  return id.str();
}

// Writes one shape as part of a mask: white lets the layer's colour through, black takes it away
// again. Each case leaves its tag open, and the last line adds the clip and closes it.
void SvgShape(std::ostream& out, const VectorShape& s, const std::string& clipId) {
  const char* fill = s.cut ? "#000" : "#fff";
  const std::string clip = clipId.empty() ? "" : " clip-path=\"url(#" + clipId + ")\"";
  using K = VectorShape::Kind;
  switch (s.kind) {
    case K::Circle:
      out << "<circle cx=\"" << s.a.x << "\" cy=\"" << s.a.y << "\" r=\"" << s.radius << "\" fill=\"" << fill << '"';
      break;
    case K::Ring:
      out << "<circle cx=\"" << s.a.x << "\" cy=\"" << s.a.y << "\" r=\"" << s.radius << "\" fill=\"none\" stroke=\""
          << fill << "\" stroke-width=\"" << s.width << '"';
      break;
    case K::RoundRect:
      out << "<rect x=\"" << s.a.x << "\" y=\"" << s.a.y << "\" width=\"" << s.b.x - s.a.x << "\" height=\"" << s.b.y - s.a.y
          << "\" rx=\"" << s.radius << "\" fill=\"" << fill << '"';
      break;
    case K::RoundFrame: {
      // A stroke along the frame's middle line: its outer edge has the frame's corner radius.
      const float h = s.width / 2;
      // A frame from 0 to 100 with width 10 and radius 20 becomes a rect at 5, 90 wide, with rx
      // 15; the stroke adds 5 outwards and so reaches 0 and 100 again. The max keeps rx from going
      // negative when the radius is under half the width.
      out << "<rect x=\"" << s.a.x + h << "\" y=\"" << s.a.y + h << "\" width=\"" << s.b.x - s.a.x - s.width
          << "\" height=\"" << s.b.y - s.a.y - s.width << "\" rx=\"" << std::max(s.radius - h, 0.0f)
          << "\" fill=\"none\" stroke=\"" << fill << "\" stroke-width=\"" << s.width << '"';
      break;
    }
    case K::Polygon:
      out << "<polygon fill-rule=\"evenodd\" fill=\"" << fill << "\" points=\"";
      for (std::size_t i = 0; i < s.points.size(); ++i) out << (i ? " " : "") << s.points[i].x << ',' << s.points[i].y;
      out << '"';
      break;
    case K::Segment:
      out << "<line x1=\"" << s.a.x << "\" y1=\"" << s.a.y << "\" x2=\"" << s.b.x << "\" y2=\"" << s.b.y << "\" stroke=\""
          << fill << "\" stroke-width=\"" << s.width << "\" stroke-linecap=\"round\"";
      break;
  }
  out << clip << "/>\n";
}

}  // namespace

// The order matters where layers meet: the coin's square spans 0.56 to 0.86 and the ball's 0.12 to
// 0.62, so the ball, being later, covers the coin.
std::vector<IconLayer> AppIconLayers() {
  // The colours of the blue theme's night sky, its field and the interface's gold.
  return {
      {Builtin("Panel"), {0.13f, 0.17f, 0.36f, 1}, {0, 0}, 1},
      {Builtin("PanelFrame"), {0.29f, 0.36f, 0.58f, 1}, {0, 0}, 1},
      {Builtin("Coin"), {0.96f, 0.72f, 0.18f, 1}, {0.56f, 0.56f}, 0.3f},
      {Builtin("Ball"), {0.82f, 0.88f, 1.0f, 1}, {0.12f, 0.12f}, 0.5f},
  };
}

Engine::Picture DrawAppIcon(int size) {
  Engine::Picture image;
  image.width = image.height = size;
  std::vector<float> rgba(static_cast<std::size_t>(size) * size * 4, 0.0f);
  for (const IconLayer& layer : AppIconLayers()) {
    // The sprite is given the icon's own dimensions, so the mask has one byte for each icon pixel.
    VectorSprite placed{layer.sprite.name, size, size, {}, Placed(layer, static_cast<float>(size))};
    const std::vector<std::uint8_t> alpha = Engine::Rasterize(placed);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // The mask's row 0 is the bottom; the image's the top.
        const float a = alpha[static_cast<std::size_t>(size - 1 - y) * size + x] / 255.0f * layer.colour.a;
        float* px = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
        // Colours are stored without alpha multiplied in, hence the division. Coverage 0.5 over
        // alpha 0.5 gives 0.75, and the new colour weighs 0.5 / 0.75, two thirds. Where nothing
        // has painted yet outA is 0, and the test avoids dividing by it.
        const float outA = a + px[3] * (1 - a);
        const float c[3] = {layer.colour.r, layer.colour.g, layer.colour.b};
        for (int i = 0; i < 3; ++i) px[i] = outA > 0 ? (c[i] * a + px[i] * px[3] * (1 - a)) / outA : 0;
        px[3] = outA;
      }
  }
  // Bytes are made once, after the last layer, so rounding does not add up from layer to layer.
  image.rgba.resize(rgba.size());
  std::transform(rgba.begin(), rgba.end(), image.rgba.begin(),
                 [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); });
  return image;
}

std::string AppIconSvg(int size) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size << "\" viewBox=\"0 0 "
      << size << ' ' << size << "\">\n<defs>\n";
  const std::vector<IconLayer> layers = AppIconLayers();
  for (std::size_t l = 0; l < layers.size(); ++l) {
    const std::vector<VectorShape> shapes = Placed(layers[l], static_cast<float>(size));
    // Clip boxes stay y up like the shapes: SVG reads them in the coordinates of the element that
    // refers to them, which sits inside the flipped group below.
    for (std::size_t i = 0; i < shapes.size(); ++i)
      if (Clips(shapes[i]))
        out << "<clipPath id=\"" << ClipId(l, i) << "\"><rect x=\"" << shapes[i].clipMin.x << "\" y=\"" << shapes[i].clipMin.y
            << "\" width=\"" << shapes[i].clipMax.x - shapes[i].clipMin.x << "\" height=\""
            << shapes[i].clipMax.y - shapes[i].clipMin.y << "\"/></clipPath>\n";
    // Shapes paint (white) or cut (black) the layer's mask in order, as the sprite is rasterised.
    out << "<mask id=\"m" << l << "\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"" << size << "\" height=\"" << size
        << "\">\n<g transform=\"matrix(1 0 0 -1 0 " << size << ")\">\n";
    for (std::size_t i = 0; i < shapes.size(); ++i)
      SvgShape(out, shapes[i], Clips(shapes[i]) ? ClipId(l, i) : "");
    out << "</g>\n</mask>\n";
  }
  out << "</defs>\n";
  // SVG paints in document order, so the bottom layer comes first here too.
  for (std::size_t l = 0; l < layers.size(); ++l)
    out << "<rect width=\"" << size << "\" height=\"" << size << "\" fill=\"" << Hex(layers[l].colour) << "\" fill-opacity=\""
        << layers[l].colour.a << "\" mask=\"url(#m" << l << ")\"/>\n";
  out << "</svg>\n";
  return out.str();
}

}  // namespace Baltrix::Tools
