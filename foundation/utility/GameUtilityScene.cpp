// Scene helpers of GameUtility: thin wrappers over the engine that ignore a missing object.
#include "foundation/utility/GameUtility.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

bool GameUtility::IsActiveAndEnabled(const Engine::Component* c) { return c && c->isActiveAndEnabled(); }

// Climbs from the object to its root and puts each name in front, so B under the root A gives
// /A/B. A missing object gives an empty string.
std::string GameUtility::GetPathFromSceneObject(const Engine::GameObject* obj) {
  std::string path;
  for (const Engine::Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
    path.insert(0, "/" + t->gameObject().name);
  return path;
}

// Reads the form GetPathFromSceneObject writes, with the leading slash optional. The first segment
// is compared with the root names, and the rest goes to Find on the matching root's transform.
Engine::GameObject* GameUtility::GetSceneObjectFromPath(Engine::World& world, std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (Engine::GameObject* root : world.RootObjects()) {
    if (root->name != rootName) continue;
    if (slash == std::string_view::npos) return root;
    // Roots may share a name, so a root without the rest of the path does not end the search; the
    // next root of that name is tried.
    if (Engine::Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

// The climb starts at the child itself, so an object counts as being in line with itself.
bool GameUtility::IsDirectLine(const Engine::Transform* child, const Engine::Transform* pivot) {
  if (!child || !pivot) return false;
  for (const Engine::Transform* t = child; t; t = t->parent())
    if (t == pivot) return true;
  return false;
}

void GameUtility::SetActive(Engine::GameObject* obj, bool active) {
  if (obj && obj->activeSelf() != active) obj->SetActive(active);
}

// A root object has no parent, so the call does nothing for it.
void GameUtility::SetParentActive(Engine::GameObject* obj, bool active) {
  if (obj && obj->transform().parent()) SetActive(&obj->transform().parent()->gameObject(), active);
}

// Recurses through the whole subtree, overwriting whatever layer each descendant had.
void GameUtility::SetLayer(Engine::GameObject* obj, int layer) {
  if (!obj) return;
  obj->layer = layer;
  for (Engine::Transform* child : obj->transform().children()) SetLayer(&child->gameObject(), layer);
}

// The starting transform itself is not compared. If its children are A, which holds an X, and then
// another X, the one under A is returned.
Engine::Transform* GameUtility::FindChild(Engine::Transform* searchTransform, std::string_view name) {
  if (!searchTransform) return nullptr;
  for (Engine::Transform* child : searchTransform->children()) {
    if (child->gameObject().name == name) return child;
    if (Engine::Transform* found = FindChild(child, name)) return found;
  }
  return nullptr;
}

void GameUtility::AddChild(Engine::Transform* parent, Engine::Transform* child, std::optional<Engine::Vector3> localPosition,
                           std::optional<Engine::Quaternion> localRotation, std::optional<Engine::Vector3> localScale) {
  if (!child) return;
  // The local values are read before SetParent and written after it, so the child keeps its local
  // numbers whatever re-parenting does to them. Its place in the world therefore follows the new
  // parent.
  const Engine::Vector3 p = localPosition.value_or(child->localPosition());
  const Engine::Quaternion r = localRotation.value_or(child->localRotation());
  const Engine::Vector3 s = localScale.value_or(child->localScale());
  child->SetParent(parent);
  child->SetLocalPosition(p);
  child->SetLocalRotation(r);
  child->SetLocalScale(s);
}

void GameUtility::CopyTransform(const Engine::Transform* from, Engine::Transform* to) {
  if (!from || !to) return;
  // Position and rotation are copied in world space but scale in local space, so under parents of
  // different scale the two objects can differ in world size.
  to->SetPosition(from->position());
  to->SetRotation(from->rotation());
  to->SetLocalScale(from->localScale());
}

Engine::Vector3 GameUtility::GetOffset(const Engine::Transform& t, const Engine::Vector3& offset) {
  return t.right() * offset.x + t.up() * offset.y + t.forward() * offset.z;
}

// Counts as inside when the closest point on the collider is the point itself; the comparison is
// exact, with no tolerance.
bool GameUtility::IsInsideCollider(const Engine::Collider* collider, const Engine::Vector3& point) {
  return collider && collider->ClosestPoint(point) == point;
}

void GameUtility::DestroyImmediateChildren(Engine::Transform* parent) {
  if (!parent) return;
  const std::vector<Engine::Transform*> children = parent->children();  // destroying edits the list
  for (Engine::Transform* child : children) parent->world().DestroyImmediate(&child->gameObject());
}

namespace {

// The mask bit of a layer; none for a number outside 0 to 31.
int LayerBit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }

}  // namespace

// A layer outside 0 to 31 makes the answer false instead of being passed over. Mask 6 contains
// layers 1 and 2, but not the pair 1 and 3.
bool GameUtility::Contains(int mask, std::span<const int> layers) {
  if (layers.empty()) return false;
  for (int layer : layers)
    if (LayerBit(layer) == 0 || (mask & LayerBit(layer)) == 0) return false;
  return true;
}

int GameUtility::Remove(int mask, std::span<const int> layers) {
  // A layer without a bit gives 0 here, and its complement leaves the mask unchanged.
  for (int layer : layers) mask &= ~LayerBit(layer);
  return mask;
}

int GameUtility::CombinationLayer(std::span<const int> layers, std::span<const std::string> layerNames) {
  int mask = 0;
  // The LayerBit test must come first: it rules out negative numbers before the layer is used as
  // an index. With the names A, empty and C, the layers 0, 1 and 2 give 1 | 4 = 5.
  for (int layer : layers)
    if (LayerBit(layer) != 0 && static_cast<std::size_t>(layer) < layerNames.size() && !layerNames[layer].empty())
      mask |= LayerBit(layer);
  return mask;
}
