/*
 * Copies an object tree in two passes. The first creates every object and component and notes
 * which copy belongs to which original; the second copies the field values. They can't be merged,
 * because a field may refer to an object that is created later in the walk. The copied root stays
 * inactive until fields and placement are done, and a failure in either pass destroys what was
 * built.
 */
#include "platform/scene/Instantiate.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/FieldCopier.h"
#include "platform/scene/TemplateLibrary.h"

#include <stdexcept>

namespace Engine {

namespace {

class Copier {
 public:
  explicit Copier(World& world) : world_(world) { pairs_.reserve(8); }

  GameObject& Build(const GameObject& original, Transform* parent, bool root) {
    GameObject& go = world_.CreateGameObject(original.name, parent);
    // Noted at once, so that a throw further down the tree still leaves the caller a root to
    // destroy.
    if (root) root_ = &go;
    // The root stays inactive until every field is set; the rest keep their own flag.
    go.SetActive(root ? false : original.activeSelf());
    go.tag = original.tag;
    go.layer = original.layer;
    const Transform& from = original.transform();
    go.transform().SetLocalPosition(from.localPosition());
    go.transform().SetLocalRotation(from.localRotation());
    go.transform().SetLocalScale(from.localScale());
    // Object, transform and components get separate entries, as a reference field may point at any
    // of them.
    remap_.Add(&original, &go);
    remap_.Add(&from, &go.transform());
    for (const auto& c : original.components()) {
      if (!c->IsAlive()) continue;
      std::unique_ptr<Component> copy = ComponentRegistry::CreateLike(*c);
      if (!copy)
        throw std::runtime_error("cannot copy '" + original.name + "': component type '" +
                                 std::string(c->FullClassName()) + "' is not registered");
      copy->SetEnabled(c->enabled());
      Component& added = go.AddComponent(std::move(copy));
      remap_.Add(c.get(), &added);
      pairs_.push_back({c.get(), &added});
    }
    // A destroyed child is left out with its subtree, so a reference to it finds no copy and keeps
    // its target.
    for (Transform* child : from.children())
      if (child->gameObject().IsAlive()) Build(child->gameObject(), &go.transform(), false);
    return go;
  }

  // The copy's root once Build has made it (for clean-up when a later step fails).
  GameObject* root() const { return root_; }

  void CopyFields() {
    remap_.Seal();
    // Kept from copy to copy: its buffer of values is most of a small copy's allocations.
    thread_local FieldCopier copier;
    for (auto [from, to] : pairs_) copier.Copy(*from, *to, remap_);
  }

 private:
  World& world_;
  GameObject* root_ = nullptr;
  Remap remap_;
  std::vector<std::pair<Component*, Component*>> pairs_;
};

// The parent's world comes first, since a child must live where its parent does. A prototype
// without a parent goes to its library's home world rather than the world that holds the
// prototypes.
World& HomeOf(const GameObject& original, Transform* parent) {
  if (parent) return parent->gameObject().world();
  if (auto* p = original.world().FindService<PrototypeWorld>(); p && p->home) return *p->home;
  return original.world();
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  if (!original.IsAlive()) throw std::runtime_error("cannot copy a destroyed object ('" + original.name + "')");
  World& world = HomeOf(original, parent);
  Copier copier(world);
  try {
    copier.Build(original, parent, true);
    copier.CopyFields();
  } catch (...) {
    // Null when creating the root itself failed, and then there is nothing to remove.
    if (copier.root()) world.DestroyImmediate(copier.root());
    throw;
  }
  GameObject& copy = *copier.root();
  // An original without a parent is skipped: its local values, already copied, are its world
  // values.
  if (!parent && original.transform().parent()) {
    copy.transform().SetPosition(original.transform().position());
    copy.transform().SetRotation(original.transform().rotation());
  }
  // Comes last, so that activation sees the final fields and position.
  copy.SetActive(original.activeSelf());
  return copy;
}

}  // namespace Engine
