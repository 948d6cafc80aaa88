#include "platform/render/Renderer.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/render/RenderScene.h"

namespace Engine {

namespace {

// The materials as a list of records, so that scene files and copies of templates give each slot
// its settings: a slot that is read into gets a material of its own first.
class MaterialList final : public ListAccess {
 public:
  explicit MaterialList(std::vector<std::shared_ptr<Material>>& list) : list_(list) {}
  std::size_t Size() const override { return list_.size(); }
  bool Resizable() const override { return true; }
  void Resize(std::size_t n) override { list_.resize(n); }
  void Empty() override { list_.clear(); }
  void VisitElement(std::size_t i, FieldVisitor& v) override {
    if (!list_[i]) list_[i] = std::make_shared<Material>();
    VisitField(v, "", *list_[i]);
  }

 private:
  std::vector<std::shared_ptr<Material>>& list_;
};

}  // namespace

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

void Renderer::Fields(FieldVisitor& v) {
  MaterialList list(materials);
  v.VisitList("materials", list);
}

void Renderer::OnEnable() { world().Service<RenderScene>().Add(*this); }

void Renderer::OnDisable() {
  if (auto* scene = world().FindService<RenderScene>()) scene->Remove(*this);
}

}  // namespace Engine
