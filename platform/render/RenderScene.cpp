/*
 * Keeps each renderer's slot_ equal to its index in the list, so Remove finds its entry without a
 * search. Remove leaves a hole, and RenderFrame closes the holes after the frame steps have run.
 */
#include "platform/render/RenderScene.h"

#include "platform/render/Renderer.h"

#include <algorithm>

namespace Engine {

RenderScene::RenderScene(World& world) {
  world.AddPhaseHandler(Phase::Render, [this] { RenderFrame(); });
}

std::vector<Renderer*> RenderScene::Renderers() const {
  std::vector<Renderer*> out;
  for (Renderer* r : renderers_)
    if (r && r->IsAlive()) out.push_back(r);
  return out;
}

void RenderScene::Add(Renderer& r) {
  if (r.slot_ >= 0) return;
  r.slot_ = static_cast<std::int32_t>(renderers_.size());
  renderers_.push_back(&r);
}

void RenderScene::Remove(Renderer& r) {
  if (r.slot_ < 0) return;
  renderers_[static_cast<std::size_t>(r.slot_)] = nullptr;
  r.slot_ = -1;
}

void RenderScene::RenderFrame() {
  // By index: a renderer's frame step may enable or disable others.
  for (std::size_t i = 0; i < renderers_.size(); ++i)
    if (Renderer* r = renderers_[i]; r && r->IsAlive()) r->OnRenderFrame();
  // Moves entries forward in order and renumbers them: A, hole, C becomes A, C, and C's slot goes
  // from 2 to 1.
  std::size_t kept = 0;
  for (Renderer* r : renderers_)
    if (r) {
      r->slot_ = static_cast<std::int32_t>(kept);
      renderers_[kept++] = r;
    }
  renderers_.resize(kept);
}

}  // namespace Engine
