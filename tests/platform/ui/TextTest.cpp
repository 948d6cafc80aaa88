#include "UiWorld.h"

#include "platform/ui/FontAtlas.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace UiTest;

namespace {

class TextLayout : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ui.world.Service<FontAtlas>().available()) << "DejaVu Sans is needed"; }

  Text& Label(const char* s, Vector2 size) {
    Text& t = ui.Add<Text>("Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
    t.text = s;
    t.fontSize = 40;
    return t;
  }
  static std::vector<std::u32string> Texts(const std::vector<Text::Line>& lines) {
    std::vector<std::u32string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
  }

  UiWorld ui;
};

}  // namespace

TEST_F(TextLayout, CountingDigitsKeepTheirWidth) {
  Text& t = Label("", {400, 100});
  EXPECT_FLOAT_EQ(t.MeasureWidth("1,000"), t.MeasureWidth("8,888"));
  EXPECT_FLOAT_EQ(t.MeasureWidth("1"), t.MeasureWidth("0"));
  EXPECT_GT(t.MeasureWidth("1,000"), t.MeasureWidth("1000"));
}

TEST_F(TextLayout, BreaksAtNewlinesAndBetweenWordsThatDoNotFit) {
  Text& t = Label("", {400, 300});
  const float word = t.MeasureWidth("CCC CCC");  // the widest pair of words below
  t.rectTransform().sizeDelta.x = word + 1;
  struct Case {
    const char* text;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"AAA BBB CCC", {U"AAA BBB", U"CCC"}},
      {"AAA\nBBB CCC", {U"AAA", U"BBB CCC"}},
      {"AAA BBB\n\nCCC", {U"AAA BBB", U"", U"CCC"}},
      {"AAABBBCCCDDD", {}},  // one word wider than the rect: cut where it reaches the edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    t.text = c.text;
    const auto lines = t.Lines();
    for (const auto& l : lines) EXPECT_LE(l.width, word + 1);
    if (!c.lines.empty()) {
      EXPECT_EQ(Texts(lines), c.lines);
    } else {
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[0].text + lines[1].text, U"AAABBBCCCDDD");
    }
  }
  t.horizontalOverflow = HorizontalWrapMode::Overflow;
  t.text = "AAA BBB CCC";
  EXPECT_EQ(t.Lines().size(), 1u) << "overflow never wraps";
}

TEST_F(TextLayout, AlignmentPlacesTheLinesInTheRect) {
  const Vector2 size{600, 300};
  Text& t = Label("Hi", size);
  auto firstVertex = [&] {
    VertexHelper vh;
    t.BuildMesh(vh);
    return Vector2(vh.vertices.at(0).position.x, vh.vertices.at(0).position.y);
  };
  t.alignment = TextAnchor::UpperLeft;
  const Vector2 upperLeft = firstVertex();
  const float width = t.Lines()[0].width;
  const float height = t.lineHeight();
  for (int a = 0; a < 9; ++a) {
    t.alignment = static_cast<TextAnchor>(a);
    const int column = a % 3, row = a / 3;
    const Vector2 expected = upperLeft + Vector2(column * (size.x - width) / 2, -row * (size.y - height) / 2);
    const Vector2 got = firstVertex();
    EXPECT_NEAR(got.x, expected.x, 1e-3f) << "alignment " << a;
    EXPECT_NEAR(got.y, expected.y, 1e-3f) << "alignment " << a;
  }
  // A second line starts one line height lower.
  t.alignment = TextAnchor::UpperLeft;
  t.text = "Hi\nHi";
  VertexHelper vh;
  t.BuildMesh(vh);
  ASSERT_EQ(vh.currentVertCount(), 16);
  EXPECT_NEAR(vh.vertices[8].position.y, vh.vertices[0].position.y - height, 1e-3f);
  EXPECT_EQ(vh.vertices[8].position.x, vh.vertices[0].position.x);
}

TEST(Utf8, DecodesKoreanAndReplacesMalformedBytes) {
  const struct {
    std::string text;
    std::u32string code;
  } cases[] = {
      {"x 1,000", U"x 1,000"},
      {"\xEC\x84\xA4\xEC\xA0\x95", U"\uC124\uC815"},  // 설정
      {"a\xFF" "b", U"a\uFFFDb"},
      {"\xEC\x84", U"\uFFFD\uFFFD"},  // cut short at the end
      {"\xC3(", U"\uFFFD("},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.code) << c.text;
}

// Hangul, which DejaVu lacks, comes from the Korean font (fonts-nanum), each syllable its own
// glyph, the font opened only then; what neither font has shares one missing-glyph box.
TEST_F(TextLayout, HangulComesFromTheKoreanFontAndTheRestShareOneBox) {
  FontAtlas& font = ui.world.Service<FontAtlas>();
  font.GlyphOf(U'A');
  EXPECT_EQ(font.fallbackPath(), "") << "opened before a character needed it";
  const Glyph& seol = font.GlyphOf(U'\uC124');
  const Glyph& jeong = font.GlyphOf(U'\uC815');
  ASSERT_TRUE(font.HasGlyph(U'\uC124')) << "no Korean font found through fontconfig (install fonts-nanum)";
  EXPECT_NE(font.fallbackPath(), "");
  EXPECT_NE(std::pair(seol.x, seol.y), std::pair(jeong.x, jeong.y));
  EXPECT_GT(seol.advance, 0);

  const Glyph& a = font.GlyphOf(U'\U000F0000');  // private use: no font draws it
  const Glyph& b = font.GlyphOf(U'\U000F0001');
  EXPECT_FALSE(font.HasGlyph(U'\U000F0000'));
  EXPECT_EQ(std::pair(a.x, a.y), std::pair(b.x, b.y));
  EXPECT_GT(a.advance, 0);
}

// The boundary of a line: text exactly as wide as the rect stays on it, the least bit wider
// breaks, between words and inside a word alike.
TEST_F(TextLayout, TextExactlyAsWideAsTheRectFitsAndNoWider) {
  Text& t = Label("", {400, 300});
  t.fontSize = FontAtlas::BaseSize;  // one font unit a canvas unit: the widths add up exactly
  struct Case {
    const char* text;
    const char* widest;  // the line that must just fit
    std::vector<std::u32string> exact, narrower;
  } cases[] = {
      {"AAA AAA AAA", "AAA AAA", {U"AAA AAA", U"AAA"}, {U"AAA", U"AAA", U"AAA"}},
      {"AAAAAA", "AAAAAA", {U"AAAAAA"}, {U"AAAAA", U"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    t.text = c.text;
    const float width = t.MeasureWidth(c.widest);
    t.rectTransform().sizeDelta.x = width;
    EXPECT_EQ(Texts(t.Lines()), c.exact);
    t.rectTransform().sizeDelta.x = width - 1.0f / 64;
    EXPECT_EQ(Texts(t.Lines()), c.narrower);
  }
}
