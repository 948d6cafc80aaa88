/*
 * Builds a small interface in a world for pixel tests: a gradient label, a halftone label, a
 * sheared banner and a checker bent by a quad, all over a black background. Each graphic goes
 * through one helper that finds or creates a shared canvas, so labels added later land on the same
 * canvas. The checker must stay the last graphic created, because its corners are read back from
 * the end of the draw list. They are returned as copies, so adding another label afterwards does
 * not change them.
 */
#include "MeshEffectsScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"
#include "ui/meshfx/UIGradientText.h"
#include "ui/meshfx/UIShape.h"

#include <stdexcept>

namespace Baltrix::testing {

namespace {

using namespace Engine;

Canvas& CanvasOf(World& world) {
  // An object already named "Canvas" is reused as it stands, so it must carry a Canvas component;
  // its reference resolution is left alone.
  if (GameObject* go = world.Find("Canvas")) return *go->GetComponent<Canvas>();
  Canvas& canvas = world.CreateGameObject("Canvas").AddComponent<Canvas>();
  canvas.referenceResolution = {kMeshFxWidth, kMeshFxHeight};
  return canvas;
}

// A graphic of that size centred at `at` on the canvas.
template <class G>
G& Add(World& world, const char* name, Vector2 at, Vector2 size) {
  GameObject& go = world.CreateGameObject(name, &CanvasOf(world).transform());
  RectTransform& rect = go.AddComponent<RectTransform>();
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return go.AddComponent<G>();
}

UIGradientText& Title(World& world, const char* name, Vector2 at, Gradient gradient) {
  Text& text = Add<Text>(world, name, at, {360, 80});
  text.text = "BALTRIX";
  text.fontSize = 72;
  text.alignment = TextAnchor::MiddleCenter;
  // Lets the word run past the 360-unit box instead of wrapping onto a second line.
  text.horizontalOverflow = HorizontalWrapMode::Overflow;
  UIGradientText& effect = text.gameObject().AddComponent<UIGradientText>();
  effect.gradient = std::move(gradient);
  return effect;
}

void Halftone(World& world, const char* name, Vector2 at, const char* pattern = nullptr) {
  Gradient fading;
  fading.colorKeys = {{{1, 1, 1, 1}, 0}, {{1, 0.8f, 0, 1}, 1}};
  // Each key is a value and then its position: alpha is 1 at position 0 and 0 at position 1.
  fading.alphaKeys = {{1, 0}, {0, 1}};
  UIGradientText& halftone = Title(world, name, at, fading);
  halftone.gradientType = GradientType::Halftone;
  halftone.density = 8;
  halftone.scale = 0.5f;
  halftone.isUsingTexture = pattern != nullptr;
  halftone.patternTexture = pattern ? pattern : "";
  halftone.OnValidate();
}

VectorSprite Checker() {
  VectorSprite checker{"Checker", 64, 64, {}, {}};
  // With 4 cells a side is 16, so i = 1, j = 3 spans (16, 48) to (32, 64) and is filled because 1
  // + 3 is even.
  const float cell = 64.0f / kCheckerCells;
  for (int i = 0; i < kCheckerCells; ++i)
    for (int j = 0; j < kCheckerCells; ++j)
      if ((i + j) % 2 == 0) {
        VectorShape square;
        square.kind = VectorShape::Kind::RoundRect;
        square.a = {i * cell, j * cell};
        square.b = {(i + 1) * cell, (j + 1) * cell};
        checker.shapes.push_back(square);
      }
  return checker;
}

}  // namespace

std::array<Vector2, 4> BuildMeshEffectsScene(World& world) {
  world.Service<InputService>().screenSize = {kMeshFxWidth, kMeshFxHeight};
  Add<Image>(world, "Background", {0, 0}, {kMeshFxWidth, kMeshFxHeight}).color = {0, 0, 0, 1};

  Gradient redToBlue;
  redToBlue.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
  Title(world, "Gradient", {0, 230}, redToBlue);
  Halftone(world, "Halftone", {0, 130});

  Image& banner = Add<Image>(world, "Banner", {0, 10}, {200, 60});
  banner.color = {0.2f, 0.9f, 0.3f, 1};
  banner.gameObject().AddComponent<UIShape>().shearX = 30;

  // The sprite is registered before the board refers to it by name.
  if (!world.Service<SpriteAtlas>().Add(Checker())) throw std::runtime_error("no room for the checker sprite");
  Image& board = Add<Image>(world, "Board", {0, -160}, {240, 240});
  board.sprite = "Checker";
  UIShape& quad = board.gameObject().AddComponent<UIShape>();
  quad.shapeType = ShapeType::FreeQuad;
  quad.isInitialized = true;
  // Bottom-left, top-left, top-right, bottom-right: the bottom edge is 240 wide and the top only
  // 110, which makes a trapezoid.
  quad.handlePositions = {Vector3{-120, -120, 0}, Vector3{-50, 110, 0}, Vector3{60, 110, 0}, Vector3{120, -120, 0}};

  // The board is the last graphic: the last four vertices drawn.
  const std::vector<UICanvasDraw> canvases = BuildUIDrawList(world);
  const UIDrawBatch& last = canvases.front().batches.back();
  // Also keeps the unsigned size() - 4 below from wrapping around.
  if (last.vertices.size() < 4) throw std::runtime_error("the checker drew nothing");
  std::array<Vector2, 4> corners;
  for (std::size_t k = 0; k < 4; ++k) corners[k] = last.vertices[last.vertices.size() - 4 + k].position;
  return corners;
}

void AddHalftoneLabel(World& world, Vector2 at, const char* pattern) { Halftone(world, "Again", at, pattern); }

}  // namespace Baltrix::testing
