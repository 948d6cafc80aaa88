/*
 * Stores local position, rotation and scale, and derives world values by walking up the parent
 * chain. Setters write the local value and call Changed(), which marks the cached matrix stale
 * through the whole subtree; the next localToWorldMatrix() rebuilds it, asking the parent first.
 * World setters convert into the parent's space and end in the local ones. SetParent relinks the
 * tree and passes on any change of active state.
 */
#include "platform/core/Transform.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace Engine {

void Transform::Changed() {
  dirty_ = true;
  ++version_;
  // Children that are already dirty are walked too, because their versions must still rise with
  // every change.
  for (Transform* c : children_) c->Changed();
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Changed();
}

void Transform::SetLocalRotation(const Quaternion& r) {
  localRotation_ = glm::normalize(r);
  Changed();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Changed();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    const Matrix4x4 local = TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix stands on the left, so local values apply first: under an unrotated,
    // unscaled parent at x = 10, a local x of 2 lands at 12.
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1)) : p);
}

Quaternion Transform::rotation() const {
  // Composed from the quaternions rather than taken from the matrix, so scale does not get into
  // it.
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quaternion& r) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

Vector3 Transform::lossyScale() const {
  // A per-axis product that ignores rotation, so it is only approximate below a rotated child of
  // an unevenly scaled parent.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  return glm::inverse(rotation()) * d;
}

void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion q = Euler(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 dir = target - position();
  // A target at this very position gives no direction, so the rotation is left alone.
  if (glm::dot(dir, dir) > 0) SetRotation(LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Hanging a transform below itself or a descendant would close a loop, and the walks up and down
  // the tree would not end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // The world pose and active state depend on the old parent, so they are read before unlinking.
  const Vector3 p = position();
  const Quaternion r = rotation();
  const Vector3 s = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * r) : r;
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // A world scale of 6 under a parent scale of 2 gives a local 3; on an axis where the parent's
    // scale is 0, the world value is kept instead of dividing.
    localScale_ = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z};
  }
  Changed();
  GameObject& go = gameObject();
  go.RefreshActiveInHierarchy();
  if (wasActive != go.activeInHierarchy()) {
    if (wasActive)
      go.PropagateDeactivation();
    else
      go.PropagateActivation();
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the erase, when the list is one shorter: of three siblings, index 5 becomes 2,
  // the last place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    // Destroyed children stay linked until they are swept, so they are skipped here.
    if (c->IsAlive() && c->gameObject().name == head)
      return slash == std::string_view::npos ? c : c->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::Fields(FieldVisitor& v) {
  // Visited through copies so that every write goes through the setters.
  Vector3 p = localPosition_;
  BALTRIX_FIELD_AS(v, "localPosition", p);
  if (p != localPosition_) SetLocalPosition(p);
  const Vector3 e0 = localEulerAngles();
  Vector3 e = e0;
  BALTRIX_FIELD_AS(v, "localEulerAngles", e);
  // Compared with the angles read before the visit, so a visitor that only reads neither bumps the
  // version nor sends the quaternion through degrees and back.
  if (e != e0) SetLocalEulerAngles(e);
  Vector3 s = localScale_;
  BALTRIX_FIELD_AS(v, "localScale", s);
  if (s != localScale_) SetLocalScale(s);
}

}  // namespace Engine
