/*
 * Converts between world, viewport and screen points and builds the projection matrix. HalfExtent
 * is the common base: it gives half the visible width and height at a distance, so the matrix and
 * the point conversions agree on field of view, orthographic size and narrowest aspect. Screen
 * functions scale pixels to 0..1 and delegate to the viewport ones. Only the transform's position
 * and rotation are used, not its scale.
 */
#include "platform/render/Camera.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <stdexcept>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Camera)

namespace {

void RequireArea(Vector2 viewportSize) {
  // Written as a negated test so that NaN sizes are refused too; comparing with <= 0 would let
  // them through.
  if (!(viewportSize.x > 0 && viewportSize.y > 0))
    throw std::invalid_argument("camera: a viewport needs a positive width and height");
}

}  // namespace

Camera* Camera::main(const World& world) {
  // With several matching cameras, the order of FindObjectsOfType decides; depth plays no part.
  for (Camera* c : world.FindObjectsOfType<Camera>())
    if (c->enabled() && c->gameObject().CompareTag(MainCameraTag)) return c;
  return nullptr;
}

Vector2 Camera::HalfExtent(float z, Vector2 viewportSize) const {
  RequireArea(viewportSize);
  const float aspect = viewportSize.x / viewportSize.y;
  const float halfHeight = orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * Deg2Rad);
  // With narrowestAspect 0.5625 and a viewport aspect of 0.45, widen is 1.25: half the width
  // becomes 0.5625 times the unwidened half height, as at the narrowest aspect, and the height
  // grows by a quarter. At 0 the test fails for every viewport, leaving 1.
  const float widen = aspect < narrowestAspect ? narrowestAspect / aspect : 1;
  return Vector2{halfHeight * aspect, halfHeight} * widen;
}

Matrix4x4 Camera::ProjectionMatrix(Vector2 viewportSize) const {
  // The extents at distance 1 (perspective) or the view's own (orthographic).
  const Vector2 half = HalfExtent(1, viewportSize);
  if (orthographic) return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
  // frustum takes its sides on the near plane, so the extents at distance 1 are scaled by the near
  // distance: 60 degrees gives 0.577, or 0.173 at 0.3.
  return glm::frustum(-half.x * nearClipPlane, half.x * nearClipPlane, -half.y * nearClipPlane, half.y * nearClipPlane,
                      nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world, Vector2 viewportSize) const {
  const Transform& t = transform();
  const Vector3 local = glm::inverse(t.rotation()) * (world - t.position());
  // A point in the camera's own plane has no perspective image; nudge it just in front.
  const float z = orthographic || std::abs(local.z) > 1e-6f ? local.z : std::copysign(1e-6f, local.z);
  const Vector2 half = HalfExtent(z, viewportSize);
  // z is the unadjusted depth, so callers can tell a point behind the camera by its sign.
  return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport, Vector2 viewportSize) const {
  const Vector2 half = HalfExtent(viewport.z, viewportSize);
  // Inverse of WorldToViewportPoint: x = 0.75 lies half way from the centre to the right edge. z
  // is depth along forward, not distance along the view ray.
  const Vector3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, Vector2 viewportSize) const {
  const Vector3 v = WorldToViewportPoint(world, viewportSize);
  return {v.x * viewportSize.x, v.y * viewportSize.y, v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen, Vector2 viewportSize) const {
  RequireArea(viewportSize);
  return ViewportToWorldPoint({screen.x / viewportSize.x, screen.y / viewportSize.y, screen.z}, viewportSize);
}

Ray Camera::ScreenPointToRay(Vector2 screen, Vector2 viewportSize) const {
  const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}, viewportSize);
  // Orthographic rays are all parallel. Perspective ones spread from the camera's position, which
  // needs a near plane above 0, or the two points coincide and leave no direction.
  const Vector3 direction = orthographic ? transform().forward() : Normalized(nearPoint - transform().position());
  return {nearPoint, direction};
}

void Camera::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, fieldOfView);
  BALTRIX_FIELD(v, orthographic);
  BALTRIX_FIELD(v, orthographicSize);
  BALTRIX_FIELD(v, nearClipPlane);
  BALTRIX_FIELD(v, farClipPlane);
  BALTRIX_FIELD(v, backgroundColor);
  BALTRIX_FIELD(v, depth);
  BALTRIX_FIELD(v, narrowestAspect);
}

}  // namespace Engine
