#include "platform/render/Renderer.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/render/RenderScene.h"

namespace Engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials.empty())
    materials.push_back(std::move(m));
  else
    materials.front() = std::move(m);
}

Material& Renderer::material() {
  if (materials.empty()) materials.push_back(nullptr);
  std::shared_ptr<Material>& first = materials.front();
  if (!first || ownCopy_.lock() != first) {
    auto copy = first ? std::make_shared<Material>(*first) : std::make_shared<Material>("Default-Material");
    if (first) copy->name += " (Instance)";
    first = std::move(copy);
    ownCopy_ = first;
  }
  return *first;
}

void Renderer::Fields(FieldVisitor& v) { Field(v, "materials", materials); }

void Renderer::OnEnable() { world().Service<RenderScene>().Add(*this); }

void Renderer::OnDisable() {
  if (auto* scene = world().FindService<RenderScene>()) scene->Remove(*this);
}

}  // namespace Engine
