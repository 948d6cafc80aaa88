/*
 * Resolves a path one name at a time, from a given object or from a root picked by name. Both
 * entry points end in Walk(), which returns nullptr with the error text filled in at the first
 * part that leads nowhere.
 */
#include "platform/scene/ObjectPath.h"

#include "platform/core/GameObject.h"

namespace Engine {

namespace {

GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
  for (Transform* child : parent.transform().children())
    if (child->gameObject().IsAlive() && child->gameObject().name == name) return &child->gameObject();
  return nullptr;
}

// Follows `rest`; messages quote the whole path as written.
GameObject* Walk(GameObject& from, std::string_view rest, const GameObject* top, std::string_view path,
                 std::string& error) {
  GameObject* at = &from;
  while (at) {
    const auto slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part == "..") {
      Transform* parent = at->transform().parent();
      // The test comes before the step, so ".." fails on `top` itself even when it has a parent.
      at = at == top || !parent ? nullptr : &parent->gameObject();
      // Empty parts fall through and stay at the same object, so "A//B" and "A/" work like "A/B"
      // and "A".
      if (!at) error = std::string("'").append(path).append("' goes above the top object");
    } else if (!part.empty() && part != ".") {
      GameObject* child = ChildNamed(*at, part);
      if (!child) error = "no object '" + std::string(part) + "' under '" + at->name + "' (in '" + std::string(path) + "')";
      at = child;
    }
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return at;
}

}  // namespace

GameObject* FollowPath(GameObject& from, std::string_view path, const GameObject* top, std::string& error) {
  return Walk(from, path, top, path, error);
}

GameObject* FollowRootedPath(const std::vector<GameObject*>& roots, std::string_view path, std::string& error) {
  std::string_view rest = path.substr(path.starts_with('/') ? 1 : 0);
  const auto slash = rest.find('/');
  const std::string_view rootName = rest.substr(0, slash);
  for (GameObject* root : roots) {
    if (!root->IsAlive() || root->name != rootName) continue;
    if (slash == std::string_view::npos) return root;
    // The chosen root is also the top, so "/Root/.." fails. A later root of the same name is not
    // tried if this walk fails.
    return Walk(*root, rest.substr(slash + 1), root, path, error);
  }
  error = "no root object '" + std::string(rootName) + "' (in '" + std::string(path) + "')";
  return nullptr;
}

}  // namespace Engine
