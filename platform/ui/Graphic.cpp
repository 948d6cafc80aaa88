/*
 * Builds a graphic's vertices on request: BuildMesh clears the list, lets the virtual
 * OnPopulateMesh fill it, then passes it through the object's enabled mesh modifiers, each working
 * on the result of the one before.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/SpriteAtlas.h"

namespace Engine {

RectTransform& Graphic::rectTransform() const {
  if (auto* r = gameObject().GetComponent<RectTransform>()) return *r;
  return gameObject().AddComponent<RectTransform>();
}

Color Graphic::drawColor() const {
  // Channels multiply, alpha too: a red of 0.5 under a tint of 0.8 draws as 0.4.
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

void Graphic::BuildMesh(VertexHelper& vh) {
  vh.Clear();
  OnPopulateMesh(vh);
  for (const auto& c : gameObject().components()) {
    auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
    if (modifier && c->IsAlive() && c->enabled()) modifier->ModifyMesh(vh);
  }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = GetPixelAdjustedRect();
  const Vector2 white = sprites().WhiteUV();
  // Both corners use the same white point of the atlas, so the colour comes out unchanged.
  vh.AddRect(r.min(), r.max(), white, white, Color32::From(drawColor()));
}

SpriteAtlas& Graphic::sprites() {
  if (!sprites_) sprites_ = &world().Service<SpriteAtlas>();
  return *sprites_;
}

void Graphic::Awake() { rectTransform(); }

void Graphic::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, color);
  BALTRIX_FIELD(v, raycastTarget);
}

}  // namespace Engine
