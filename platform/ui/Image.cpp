/*
 * Turns a named sprite into quads in the graphic's rect. OnPopulateMesh looks the sprite up afresh
 * on each build, so a changed name shows at the next one. Without a name it falls back to the base
 * class's solid rect; otherwise it makes one quad or a grid of nine.
 */
#include "platform/ui/Image.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Image)

const Sprite* Image::spriteData() { return sprite.empty() ? nullptr : &sprites().Find(sprite); }

bool Image::hasBorder() {
  const Sprite* s = spriteData();
  return s && s->hasBorder();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  const Sprite* data = spriteData();
  if (!data) return Graphic::OnPopulateMesh(vh);
  const Sprite& s = *data;
  SpriteAtlas& atlas = sprites();
  const Rect r = GetPixelAdjustedRect();
  const Color32 colour = Color32::From(drawColor());
  const float sx = static_cast<float>(s.x), sy = static_cast<float>(s.y);
  if (type == ImageType::Simple || !s.hasBorder()) {
    vh.AddRect(r.min(), r.max(), atlas.UV(sx, sy), atlas.UV(sx + s.width, sy + s.height), colour);
    return;
  }
  // Border sizes on screen, shrunk together when they do not fit the rect.
  const float ppu = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
  // A border of 20 texels with a multiplier of 2 is 10 units wide. In b, x is left, y bottom, z
  // right and w top.
  Vector4 b = s.border / ppu;
  // Borders of 30 and 30 in a rect 40 wide are scaled by 40/60 to 20 each, which leaves the middle
  // column no width instead of letting the sides overlap.
  const float fitX = b.x + b.z > r.width ? std::max(r.width, 0.0f) / (b.x + b.z) : 1;
  const float fitY = b.y + b.w > r.height ? std::max(r.height, 0.0f) / (b.y + b.w) : 1;
  b.x *= fitX;
  b.z *= fitX;
  b.y *= fitY;
  b.w *= fitY;

  const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
  const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
  // The texture is cut at the sprite's own border sizes, not the scaled ones in b, so a shrunk
  // border still shows its whole part of the sprite.
  const float us[4] = {sx, sx + s.border.x, sx + s.width - s.border.z, sx + s.width};
  const float vs[4] = {sy, sy + s.border.y, sy + s.height - s.border.w, sy + s.height};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      vh.AddRect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, atlas.UV(us[i], vs[j]), atlas.UV(us[i + 1], vs[j + 1]), colour);
}

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  BALTRIX_FIELD(v, sprite);
  // "type" names the component itself in scene files.
  BALTRIX_FIELD_AS(v, "imageType", type);
  BALTRIX_FIELD(v, pixelsPerUnitMultiplier);
}

}  // namespace Engine
