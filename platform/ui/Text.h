#pragma once
// A label: UTF-8 text in the world's interface font at `fontSize` canvas units, broken into
// lines at each "\n" and, when wrapping, between words (a word longer than the rect's width is
// broken between characters), placed in the rect by `alignment`. One quad per visible glyph,
// with the font atlas's texture coordinates.
#include "platform/ui/Graphic.h"
#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class FontAtlas;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
BALTRIX_ENUM(TextAnchor, {0, "UpperLeft"}, {1, "UpperCenter"}, {2, "UpperRight"}, {3, "MiddleLeft"},
             {4, "MiddleCenter"}, {5, "MiddleRight"}, {6, "LowerLeft"}, {7, "LowerCenter"}, {8, "LowerRight"})

enum class HorizontalWrapMode { Wrap, Overflow };
BALTRIX_ENUM(HorizontalWrapMode, {0, "Wrap"}, {1, "Overflow"})

class Text : public Graphic {
  BALTRIX_COMPONENT(Text)

 public:
  std::string text;
  std::int32_t fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

  struct Line {
    std::u32string text;
    float width = 0;  // canvas units
  };
  // The lines as laid out in the current rect.
  std::vector<Line> Lines();
  // Width of one line of `s` at the current font size, in canvas units.
  float MeasureWidth(const std::string& s);
  float lineHeight();

  std::string_view textureName() const override { return FontTexture; }
  void Fields(FieldVisitor& v) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  FontAtlas& font();
  FontAtlas* font_ = nullptr;
};

}  // namespace Engine
