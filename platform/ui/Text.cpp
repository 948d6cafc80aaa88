/*
 * Lays out a string as lines of glyphs and turns them into textured quads. Layout is the shared
 * core: Lines and Fits both run it afresh, and OnPopulateMesh draws what Lines returns. Before
 * breaking lines it renders the message again if the language version has moved on, so `text` can
 * change during a layout. Glyph metrics are in font atlas units, and Scale converts them to canvas
 * units.
 */
#include "platform/ui/Text.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/ui/FontAtlas.h"

#include <algorithm>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Text)

namespace {
float Scale(const Text& t) { return static_cast<float>(t.fontSize) / FontAtlas::BaseSize; }
}  // namespace

FontAtlas& Text::font() {
  if (!font_) font_ = &world().Service<FontAtlas>();
  return *font_;
}

float Text::lineHeight() { return font().lineHeight() * Scale(*this) * lineSpacing; }

float Text::MeasureWidth(const std::string& s) {
  FontAtlas& font = this->font();
  float w = 0;
  for (char32_t c : DecodeUtf8(s)) w += font.GlyphOf(c).advance;
  return w * Scale(*this);
}

void Text::SetMessage(Message message) {
  message_ = std::move(message);
  // Zero means never rendered, since Relocalize stores the version plus one.
  renderedVersion_ = 0;
  Relocalize();
}

void Text::Relocalize() {
  // A label without a message keeps the text it was given.
  if (message_.empty()) return;
  Localization& words = world().Service<Localization>();
  text = words.Render(message_);
  renderedVersion_ = words.version() + 1;
}

void Text::Awake() {
  Graphic::Awake();
  Relocalize();
}

std::vector<Text::Line> Text::Lines() { return Layout(nullptr); }

bool Text::Fits() {
  bool cut = false;
  const std::vector<Line> lines = Layout(&cut);
  const Rect r = GetPixelAdjustedRect();
  // Half a unit of tolerance, so rounding in the summed widths does not count as overflow.
  constexpr float slack = 0.5f;
  const bool narrow = std::all_of(lines.begin(), lines.end(), [&](const Line& l) { return l.width <= r.width + slack; });
  return !cut && narrow && lineHeight() * static_cast<float>(lines.size()) <= r.height + slack;
}

std::vector<Text::Line> Text::Layout(bool* cut) {
  // The same plus one as in Relocalize; a switch of language is picked up here, at the next
  // layout.
  if (!message_.empty() && renderedVersion_ != world().Service<Localization>().version() + 1) Relocalize();
  FontAtlas& font = this->font();
  const float scale = Scale(*this);
  auto advance = [&](char32_t c) { return font.GlyphOf(c).advance * scale; };
  const float maxWidth = GetPixelAdjustedRect().width;
  // A rect with no width turns wrapping off; otherwise every character would land on a line of its
  // own.
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && maxWidth > 0;
  // There is at least one line even for empty text, and Fits counts its height.
  std::vector<Line> lines(1);
  auto append = [&](char32_t c) {
    lines.back().text.push_back(c);
    lines.back().width += advance(c);
  };
  // A word with the spaces before it; at a break the spaces go and the word starts the new line.
  auto place = [&](const std::u32string& word) {
    float w = 0;
    for (char32_t c : word) w += advance(c);
    std::size_t from = 0;
    // With a limit of 100, a line at 80 and a word of 30, the word moves down. The first word on
    // an empty line stays, however wide it is.
    if (wrap && !lines.back().text.empty() && lines.back().width + w > maxWidth) {
      lines.push_back({});
      from = word.find_first_not_of(U' ');
      // Nothing but spaces was left, so the new line starts empty.
      if (from == std::u32string::npos) return;
    }
    for (std::size_t i = from; i < word.size(); ++i) {
      // A word wider than the rect is cut where it reaches the edge.
      if (wrap && !lines.back().text.empty() && lines.back().width + advance(word[i]) > maxWidth) {
        lines.push_back({});
        if (cut) *cut = true;
      }
      append(word[i]);
    }
  };

  std::u32string word;
  for (char32_t c : DecodeUtf8(text)) {
    if (c == U'\n') {
      place(word);
      word.clear();
      lines.push_back({});
      continue;
    }
    // A space after a letter ends the word, while further spaces gather in front of the next: "a
    // b" is placed as "a" and then "  b".
    if (c == U' ' && !word.empty() && word.back() != U' ') {
      place(word);
      word.clear();
    }
    word.push_back(c);
  }
  // The last word has no space or newline after it to place it.
  place(word);
  return lines;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  FontAtlas& font = this->font();
  // Must come before the test for empty text, because the layout may fill `text` from the message.
  const std::vector<Line> lines = Lines();
  if (!font.available() || text.empty() || fontSize <= 0) return;
  const Rect r = GetPixelAdjustedRect();
  const float scale = Scale(*this);
  const float step = lineHeight();
  const float blockHeight = step * static_cast<float>(lines.size());
  // The enum runs in rows of three: MiddleRight is 5, so column 2 and row 1.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  // The first line's top edge.
  const float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + blockHeight) / 2 : r.y + blockHeight;
  // Lines() has loaded every glyph, so the atlas keeps its size from here on.
  const float textureW = static_cast<float>(font.texture().width());
  const float textureH = static_cast<float>(font.texture().height());
  const Color32 colour = Color32::From(drawColor());

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    float pen = column == 0 ? r.x : column == 1 ? r.x + (r.width - line.width) / 2 : r.x + r.width - line.width;
    // The baseline lies one scaled ascender below the line's top, and y decreases from line to
    // line.
    const float baseline = top - step * static_cast<float>(i) - font.ascender() * scale;
    for (char32_t c : line.text) {
      const Glyph& g = font.GlyphOf(c);
      if (g.width > 0 && g.height > 0) {
        // g.top is measured from the baseline up to the glyph's top edge, so subtracting the
        // height gives the bottom edge.
        const Vector2 min(pen + g.left * scale, baseline + (g.top - static_cast<float>(g.height)) * scale);
        const Vector2 max = min + Vector2(static_cast<float>(g.width), static_cast<float>(g.height)) * scale;
        vh.AddRect(min, max, {g.x / textureW, g.y / textureH},
                   {(g.x + g.width) / textureW, (g.y + g.height) / textureH}, colour);
      }
      // Glyphs without pixels, such as a space, still move the pen.
      pen += g.advance * scale;
    }
  }
}

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  BALTRIX_FIELD(v, text);
  BALTRIX_FIELD_AS(v, "msgid", message_.msgid);
  BALTRIX_FIELD(v, fontSize);
  BALTRIX_FIELD(v, alignment);
  BALTRIX_FIELD(v, lineSpacing);
  BALTRIX_FIELD(v, horizontalOverflow);
}

}  // namespace Engine
