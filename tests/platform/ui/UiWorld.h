#pragma once
// A world with a screen of a given size and one canvas, and helpers to lay out interface objects.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace UiTest {

using namespace Engine;

inline constexpr float kFrame = 1.0f / 60.0f;

struct Layout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{100, 100};
};

class UiWorld {
 public:
  explicit UiWorld(Vector2 screen = {1080, 1920}) {
    input.screenSize = screen;
    canvas.transform();
  }

  World world;
  InputService& input = world.Service<InputService>();
  Canvas& canvas = world.CreateGameObject("Canvas").AddComponent<Canvas>();

  // A new object under `parent` (the canvas when null) with its rect set; T is added if given.
  template <class T = RectTransform>
  T& Add(const char* name, const Layout& layout, GameObject* parent = nullptr) {
    GameObject& go = world.CreateGameObject(name, &(parent ? *parent : canvas.gameObject()).transform());
    auto& rect = go.AddComponent<RectTransform>();
    rect.anchorMin = layout.anchorMin;
    rect.anchorMax = layout.anchorMax;
    rect.pivot = layout.pivot;
    rect.anchoredPosition = layout.position;
    rect.sizeDelta = layout.size;
    if constexpr (std::is_same_v<T, RectTransform>)
      return rect;
    else
      return go.AddComponent<T>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // A tap: down and up at one screen point, delivered in the next frame.
  void Tap(Vector2 p) {
    input.PointerDown(0, p);
    input.PointerUp(0, p);
    Step();
  }
};

}  // namespace UiTest
