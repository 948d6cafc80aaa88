#pragma once
// Where an interface object lies: anchors in its parent's rect (0..1 per axis), a pivot in its
// own rect, the pivot's offset from the anchor point and the size beyond the anchors' span. The
// object's Transform stays; its local scale and z rotation apply around the pivot. Screen
// places are derived from the chain of parent rects up to the canvas, in screen pixels with
// (0, 0) at the bottom left and y up, the way pointer events read them.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <array>

namespace Engine {

class Canvas;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

// A 2D affine map (canvas units to screen pixels and the like).
using Affine2 = glm::mat3;
Vector2 Apply(const Affine2& m, Vector2 p);

// Where a rect is: its own rect and the map from its own space to the screen.
struct Placement {
  Rect rect;
  Affine2 toScreen{1.0f};
};
bool PlacedContains(const Placement& p, Vector2 screenPoint);

class RectTransform final : public Component {
  BALTRIX_COMPONENT(RectTransform)

 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  // A passing scale on top of the Transform's (a button's press animation); not saved.
  Vector2 displayScale{1, 1};  // not a field: worked out by the canvas each layout

  // The rect in this object's own space: the pivot at the origin, canvas units.
  Rect rect() const { return Place().rect; }
  // Own space to screen pixels.
  Affine2 LocalToScreen() const { return Place().toScreen; }
  // Both at once, from the chain of parents.
  Placement Place() const;
  // This rect's placement inside a parent placed at `parent` (walks of a whole tree use this);
  // the rect must not be a root canvas's.
  Placement PlaceIn(const Placement& parent) const;
  // The placement of a rect with no parent rect: a root canvas's, or the screen itself.
  Placement PlaceRoot() const;
  // Corners on the screen: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> GetWorldCorners() const;
  Vector2 ScreenCenter() const;
  // Whether a screen point lies inside the (possibly scaled or turned) rect.
  bool Contains(Vector2 screenPoint) const;

  // The nearest ancestor's rect, and the canvas this object is drawn on (nullptr when none).
  RectTransform* ParentRect() const;
  Canvas* canvas() const;

  void SetSizeWithCurrentAnchors(bool horizontal, float size);

  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
