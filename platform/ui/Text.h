#pragma once
// A label: UTF-8 text in the world's interface font at `fontSize` canvas units, broken into
// lines at each "\n" and, when wrapping, between words (a word longer than the rect's width is
// broken between characters), placed in the rect by `alignment`. One quad per visible glyph,
// with the font atlas's texture coordinates. A label given a catalogue text ("msgid" in a scene,
// SetMessage in code) shows it in the world's language and follows every switch of language.
#include "platform/ui/Graphic.h"
#include "platform/ui/Localization.h"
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
  // Whether the text lies inside the rect: no line wider, no word cut, no line below it.
  bool Fits();

  // Shows the message's translation (now and after every switch of language).
  void SetMessage(Message message);
  const Message& message() const { return message_; }
  // Writes `text` again from the message in the current language (nothing without a message).
  void Relocalize();
  // Width of one line of `s` at the current font size, in canvas units.
  float MeasureWidth(const std::string& s);
  float lineHeight();

  std::string_view textureName() const override { return FontTexture; }
  void Fields(FieldVisitor& v) override;
  void Awake() override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  FontAtlas& font();
  std::vector<Line> Layout(bool* cut);
  FontAtlas* font_ = nullptr;
  Message message_;
  std::uint64_t renderedVersion_ = 0;
};

}  // namespace Engine
