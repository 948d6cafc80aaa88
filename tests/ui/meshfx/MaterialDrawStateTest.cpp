// What the interface pass draws a batch with, worked out headless: a halftone label's material
// reaches the draw list, and its shader, keywords and properties reach the batch's draw state.
#include "MeshFxWorld.h"

#include "platform/core/Log.h"
#include "platform/render/gl/UIShaderLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"
#include "ui/meshfx/UIGradientText.h"
#include "ui/meshfx/UIShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace MeshFxTest;

namespace {

template <class T>
T ValueOf(const std::vector<std::pair<std::string, T>>& list, const std::string& name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
  EXPECT_NE(it, list.end()) << name;
  return it == list.end() ? T{} : it->second;
}

}  // namespace

TEST(MaterialDrawState, AHalftoneLabelsSettingsReachItsBatch) {
  MeshFxWorld ui;
  ui.Add<Image>("Before", {100, 100});
  Text& text = ui.Add<Text>("Title", {400, 100});
  text.text = "BALTRIX";
  UIGradientText& effect = text.gameObject().AddComponent<UIGradientText>();
  effect.gradient.alphaKeys = {{1, 0}, {0.25f, 1}};
  effect.gradientType = GradientType::Halftone;
  effect.density = 12;
  effect.angle = 90;
  effect.isUsingTexture = true;
  effect.patternTexture = "Star";
  effect.OnValidate();
  ui.Add<Image>("After", {100, 100});

  const std::vector<UICanvasDraw> canvases = BuildUIDrawList(ui.world);
  ASSERT_EQ(canvases.size(), 1u);
  const std::vector<UIDrawBatch>& batches = canvases[0].batches;
  // The label's material splits the sprites around it: the draw order stays.
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[1].material, effect.mat);

  UIShaderLibrary library;
  EXPECT_EQ(library.StateOf(batches[0]).variant, "UI/Default");
  EXPECT_EQ(library.StateOf(batches[2]).variant, "UI/Default");
  const UIDrawState state = library.StateOf(batches[1]);
  EXPECT_EQ(state.variant, "Custom/UI/HalftoneCG _USE_ALPHACLIP _USE_TEXTURE");
  EXPECT_FLOAT_EQ(ValueOf(state.floats, "_Density"), 12);
  EXPECT_FLOAT_EQ(ValueOf(state.floats, "_Scale"), 0.5f);
  EXPECT_NEAR(ValueOf(state.floats, "_Angle"), 1.5707963f, 1e-6);
  // Set while the draw list built the label's mesh, from the rect as it is now.
  EXPECT_FLOAT_EQ(ValueOf(state.floats, "_RatioH"), 400 * 0.004f);
  EXPECT_FLOAT_EQ(ValueOf(state.floats, "_RatioV"), 100 * 0.004f);
  EXPECT_EQ(ValueOf(state.vectors, "_AlphaData"), Vector4(1, 0.25f, 0, 0));
  EXPECT_EQ(ValueOf(state.vectors, "_Color"), Vector4(1, 1, 1, 1));
  EXPECT_EQ(ValueOf(state.textures, "_SubTex"), "Star");

  // A change of the settings is what the next frame draws.
  effect.useAlphaClip = false;
  effect.isUsingTexture = false;
  effect.OnValidate();
  EXPECT_EQ(library.StateOf(BuildUIDrawList(ui.world)[0].batches[1]).variant, "Custom/UI/HalftoneCG");
}

// Projective coordinates make no program of their own: the bent quad's lookup is in every one.
TEST(MaterialDrawState, ProjectiveCoordinatesShareTheProgramOfTheirShader) {
  struct Case {
    const char* name;
    bool shaped;
    ShapeType type;
    const char* variant;
  };
  const Case cases[] = {
      {"plain image", false, ShapeType::Shear, "UI/Default"},
      {"sheared image", true, ShapeType::Shear, "UI/Default"},
      {"free quad", true, ShapeType::FreeQuad, "UI/Default"},
  };
  for (const Case& c : cases) {
    MeshFxWorld ui;
    Image& image = ui.Add<Image>("Image", {100, 50});
    if (c.shaped) {
      UIShape& shape = image.gameObject().AddComponent<UIShape>();
      shape.shapeType = c.type;
      shape.shearX = 20;
    }
    const std::vector<UICanvasDraw> canvases = BuildUIDrawList(ui.world);
    ASSERT_EQ(canvases.at(0).batches.size(), 1u) << c.name;
    UIShaderLibrary library;
    EXPECT_EQ(library.StateOf(canvases[0].batches[0]).variant, c.variant) << c.name;
  }
}

TEST(MaterialDrawState, TheVariantIsTheShaderAndTheKeywordsItKnows) {
  struct Case {
    const char* shader;
    std::vector<std::string> keywords;  // in the order they are switched on
    const char* variant;
  };
  const Case cases[] = {
      {"Custom/UI/Halftone", {}, "Custom/UI/Halftone"},
      {"Custom/UI/HalftoneCG", {}, "Custom/UI/HalftoneCG"},
      {"Custom/UI/HalftoneCG", {"_USE_TEXTURE"}, "Custom/UI/HalftoneCG _USE_TEXTURE"},
      // The shader's own order, whichever came first: one program for both.
      {"Custom/UI/HalftoneCG", {"_USE_TEXTURE", "_USE_ALPHACLIP"}, "Custom/UI/HalftoneCG _USE_ALPHACLIP _USE_TEXTURE"},
      {"Custom/UI/HalftoneCG", {"_USE_ALPHACLIP", "_USE_TEXTURE"}, "Custom/UI/HalftoneCG _USE_ALPHACLIP _USE_TEXTURE"},
      // Keywords a shader has no variant for make no new program.
      {"Custom/UI/Halftone", {"_HIT_FLASH", "_USE_ALPHACLIP"}, "Custom/UI/Halftone _USE_ALPHACLIP"},
      {"UI/Default", {"_USE_ALPHACLIP"}, "UI/Default"},
  };
  UIShaderLibrary library;
  for (const Case& c : cases) {
    Material m;
    m.shader = c.shader;
    for (const std::string& k : c.keywords) m.EnableKeyword(k);
    const UIDrawState state = library.StateOf(&m);
    EXPECT_EQ(state.variant, c.variant) << c.shader;
    // The source of a variant defines exactly its keywords.
    const std::string source = state.Source({"void main() {}\n"});
    EXPECT_EQ(source.rfind("#version 330 core\n", 0), 0u);
    for (const char* k : {"_USE_ALPHACLIP", "_USE_TEXTURE"})
      EXPECT_EQ(source.find(std::string("#define ") + k) != std::string::npos,
                std::find(state.keywords.begin(), state.keywords.end(), k) != state.keywords.end())
          << c.variant << " " << k;
  }
}

TEST(MaterialDrawState, UnsetPropertiesReadNeutralAndAnUnknownShaderDrawsPlainWithOneWarning) {
  UIShaderLibrary library;
  Material halftone;
  halftone.shader = "Custom/UI/Halftone";
  halftone.color = {1, 0.5f, 0, 1};
  const UIDrawState fresh = library.StateOf(&halftone);
  EXPECT_FLOAT_EQ(ValueOf(fresh.floats, "_Density"), 0);
  EXPECT_EQ(ValueOf(fresh.vectors, "_AlphaData"), Vector4(0, 0, 0, 0));
  EXPECT_EQ(ValueOf(fresh.vectors, "_Color"), Vector4(1, 0.5f, 0, 1)) << "the material's colour tints";
  EXPECT_EQ(ValueOf(fresh.textures, "_SubTex"), "");
  EXPECT_EQ(ValueOf(library.StateOf(nullptr).vectors, "_Color"), Vector4(1, 1, 1, 1));

  Debug::SetEcho(false);
  LogCapture log;
  Material stray;
  stray.shader = "Standard";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(library.StateOf(&stray).variant, "UI/Default");
  Debug::SetEcho(true);
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const LogLine& l) { return l.text.find("\"Standard\" is unknown") != std::string::npos; }),
            1);

  // A shader added under a built-in name takes its place; one with nothing to draw is refused.
  library.Add({"Custom/UI/Halftone", "void main() {}\n", {"_ONLY"}, {}, {}, {}});
  halftone.EnableKeyword("_ONLY");
  EXPECT_EQ(library.StateOf(&halftone).variant, "Custom/UI/Halftone _ONLY");
  EXPECT_THROW(library.Add({"Custom/UI/Empty", nullptr, {}, {}, {}, {}}), std::invalid_argument);
  EXPECT_THROW(library.Add({"", "void main() {}\n", {}, {}, {}, {}}), std::invalid_argument);
}
