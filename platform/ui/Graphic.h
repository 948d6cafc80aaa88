#pragma once
// Base of everything the interface draws: a colour, whether it takes pointers (raycastTarget),
// and a vertex list built fresh each time it is asked for: the graphic fills it in its rect's own
// space, then every enabled mesh modifier on the object changes it in component order. The
// colour drawn is `color` times the tint of a button that uses this graphic.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

#include <memory>
#include <string_view>

namespace Engine {

class SpriteAtlas;

class Graphic : public Component {
  BALTRIX_COMPONENT(Graphic)

 public:
  // The atlas the vertices' texture coordinates point into.
  static constexpr std::string_view SpriteTexture = "ui/sprites";
  static constexpr std::string_view FontTexture = "ui/font";

  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  // A shader of its own, set by code (a mesh effect's halftone); none draws with the plain
  // interface shader.
  std::shared_ptr<Material> material;  // not a field: a drawing resource set in code
  // Set by the selectable that uses this graphic; not saved.
  Color tint{1, 1, 1, 1};  // not a field: the button's state, set as it changes

  RectTransform& rectTransform() const;
  Rect GetPixelAdjustedRect() const { return rectTransform().rect(); }
  Color drawColor() const;

  // Fills `vh` (cleared first) and lets the mesh modifiers change it.
  void BuildMesh(VertexHelper& vh);
  virtual std::string_view textureName() const { return SpriteTexture; }

  void Awake() override;
  void Fields(FieldVisitor& v) override;

 protected:
  // The world's sprite atlas, looked up once.
  SpriteAtlas& sprites();

  // The graphic's own vertices; the plain graphic is a solid rect.
  virtual void OnPopulateMesh(VertexHelper& vh);

 private:
  SpriteAtlas* sprites_ = nullptr;
};

}  // namespace Engine
