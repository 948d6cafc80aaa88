// The interface's per-frame cost: building the draw list of a busy screen (sliced panels, icons,
// labels, buttons) and finding the topmost target under a pointer; and what its first layout
// pays once: the labels' glyphs and the built-in sprites drawn.
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/VectorShape.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

// 20 rows, each a sliced panel with an icon, two labels and a button: 100 graphics.
void BuildScreen(World& world) {
  world.Service<InputService>().screenSize = {540, 960};
  GameObject& root = world.CreateGameObject("Canvas");
  root.AddComponent<Canvas>();
  for (int i = 0; i < 20; ++i) {
    GameObject& row = world.CreateGameObject("Row" + std::to_string(i), &root.transform());
    auto& rect = row.AddComponent<RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {-40, 80};
    rect.anchoredPosition = {0, -60.0f - 90.0f * i};
    auto& panel = row.AddComponent<Image>();
    panel.sprite = "Panel";
    panel.type = ImageType::Sliced;
    auto child = [&](const char* name) -> GameObject& {
      GameObject& go = world.CreateGameObject(name, &row.transform());
      go.AddComponent<RectTransform>().sizeDelta = {300, 60};
      return go;
    };
    child("Icon").AddComponent<Image>().sprite = "Coin";
    child("Title").AddComponent<Text>().text = "CHAPTER " + std::to_string(i + 1);
    child("Gold").AddComponent<Text>().text = "x 12,345";
    GameObject& button = child("Button");
    button.AddComponent<Image>().sprite = "Arrow";
    button.AddComponent<Button>();
  }
  world.Step(1.0f / 60.0f);
}

void BM_UIDrawList(benchmark::State& state) {
  World world;
  BuildScreen(world);
  for (auto _ : state) benchmark::DoNotOptimize(BuildUIDrawList(world));
}
BENCHMARK(BM_UIDrawList);

void BM_UIRaycast(benchmark::State& state) {
  World world;
  BuildScreen(world);
  EventSystem& events = world.Service<EventSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(events.RaycastTop({270, 10}));
}
BENCHMARK(BM_UIRaycast);

// A title screen's labels laid out for the first time in a new world: every glyph rasterised
// into a fresh atlas; in Korean also the Korean font opened and its syllables drawn.
void BM_TitleLabelsFirstLayout(benchmark::State& state, std::vector<std::string> labels) {
  for (auto _ : state) {
    World world;
    world.Service<InputService>().screenSize = {540, 960};
    GameObject& root = world.CreateGameObject("Canvas");
    root.AddComponent<Canvas>();
    for (const std::string& s : labels) {
      GameObject& go = world.CreateGameObject(s, &root.transform());
      go.AddComponent<RectTransform>().sizeDelta = {800, 120};
      Text& label = go.AddComponent<Text>();
      label.text = s;
      label.fontSize = 60;
    }
    benchmark::DoNotOptimize(BuildUIDrawList(world));
  }
}
BENCHMARK_CAPTURE(BM_TitleLabelsFirstLayout, English, {"BALTRIX", "bounce · break · collect", "CHAPTER 1", "START",
                                                       "FREE", "SHOP", "SETTING", "100", "5 / 5"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleLabelsFirstLayout, Korean, {"BALTRIX", "튕기고 · 부수고 · 모으고", "챕터 1", "시작", "무료",
                                                      "상점", "설정", "100", "5 / 5"})
    ->Unit(benchmark::kMillisecond);

// The sprite atlas of every world, drawn from its vector shapes as the loading worker does.
void BM_BuiltinSprites(benchmark::State& state) {
  const std::vector<VectorSprite> sprites = BuiltinSprites();
  for (auto _ : state)
    for (const VectorSprite& sprite : sprites) benchmark::DoNotOptimize(Rasterize(sprite));
}
BENCHMARK(BM_BuiltinSprites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
