#pragma once
// Paths of object names, as reference fields give them in scene and template files:
// "Child/Grand" from an object, ".." its parent, "." or "" itself; "/Root/Child" starts at a root
// object named Root. Children are found whether active or not; the first of equal names wins.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// `top` is the highest object ".." may reach (nullptr: any). nullptr with `error` set on failure.
GameObject* FollowPath(GameObject& from, std::string_view path, const GameObject* top, std::string& error);
// A path that starts with '/': its first name picks one of `roots`.
GameObject* FollowRootedPath(const std::vector<GameObject*>& roots, std::string_view path, std::string& error);

}  // namespace Engine
