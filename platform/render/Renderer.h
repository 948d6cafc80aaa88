#pragma once
// Base of everything drawn: the materials, one per sub-mesh, and the enabled flag. While enabled
// on an active object a renderer is in its world's RenderScene, which is what a frame draws.
// `materials` are shared (several renderers may hold one); material() gives this renderer its
// own copy of the first one on first use, as a renderer's changes of its own look need. Scene
// files give the materials' settings in place; a copy of a template gets materials of its own
// with the template's settings.
#include "platform/core/Component.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Renderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> materials;

  // The first material, shared; nullptr when there is none.
  std::shared_ptr<Material> sharedMaterial() const;
  // Makes `m` the first material.
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // The first material as this renderer's own copy, made on the first call (a renderer without
  // any gets a new default material). Later calls give the same copy.
  Material& material();

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // Called once a frame, in the render phase, while the renderer is in the scene.
  virtual void OnRenderFrame() {}

 private:
  friend class RenderScene;
  std::int32_t slot_ = -1;  // place in the RenderScene while in it
  std::weak_ptr<Material> ownCopy_;  // the copy material() made
};

}  // namespace Engine
