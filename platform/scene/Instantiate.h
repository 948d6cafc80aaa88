#pragma once
// Copies an object with its subtree, as the editor's Instantiate does: a template prototype or
// any live object. The copy is named exactly like the original; references inside the copied
// subtree point into the copy, references outside it keep their target. The whole copy is built
// and its fields set before it is activated, so creation steps (Awake) see their fields.
namespace Engine {

class GameObject;
class Transform;

// Under `parent` the copy keeps the original's local position, rotation and scale; without a
// parent it is a root at the original's world position and rotation, in the original's world
// (for a prototype: the world that owns its template library). Throws std::runtime_error for
// a destroyed original or a component type that is not registered.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace Engine
