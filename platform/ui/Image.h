#pragma once
// A sprite drawn in the rect. Simple: one quad (bottom-left, top-left, top-right, bottom-right).
// Sliced: the sprite's borders keep their size and the middle stretches, as nine quads of four
// vertices each, column by column from the left and bottom to top within a column (so vertices
// 0, 9, 34 and 27 are the outer corners); borders wider than the rect shrink in proportion.
// A sprite without borders is drawn simple.
#include "platform/ui/Graphic.h"
#include "platform/core/FieldVisitor.h"

#include <string>

namespace Engine {

struct Sprite;

enum class ImageType { Simple, Sliced };
BALTRIX_ENUM(ImageType, {0, "Simple"}, {1, "Sliced"})

class Image : public Graphic {
  BALTRIX_COMPONENT(Image)

 public:
  // The sprite's name in the world's SpriteAtlas; empty draws a plain rect.
  std::string sprite;
  ImageType type = ImageType::Simple;
  // Sprite texels per canvas unit of the borders: 2 draws them at half size.
  float pixelsPerUnitMultiplier = 1;

  // The sprite drawn (the white one for an unknown name); nullptr when none is named.
  const Sprite* spriteData();
  bool hasBorder();

  void Fields(FieldVisitor& v) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
};

}  // namespace Engine
