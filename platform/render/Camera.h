#pragma once
// A view into the world from its object's transform, looking along the object's forward (+z)
// with its up (+y): perspective by a vertical field of view, or orthographic by half the view's
// height. Screen points are pixels of a viewport of the given size, (0, 0) at the bottom left and
// y up, with z the distance in world units in front of the camera; viewport points are the same
// in 0..1. A viewport without area throws std::invalid_argument. A viewport narrower than
// `narrowestAspect` (width / height) keeps the view's width at that aspect and sees more above
// and below instead of losing its sides: a portrait game's board stays whole in a tall window.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Engine {

class World;

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  BALTRIX_COMPONENT(Camera)

 public:
  static constexpr const char* MainCameraTag = "MainCamera";

  float fieldOfView = 60;  // degrees, vertical
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float depth = 0;  // cameras draw in increasing depth
  float narrowestAspect = 0;  // 0: the height is kept at every aspect

  // Eye space (looking down -z) to clip space for a viewport of that size.
  Matrix4x4 ProjectionMatrix(Vector2 viewportSize) const;

  // The first enabled camera on an active object tagged "MainCamera"; nullptr when none.
  static Camera* main(const World& world);

  Vector3 WorldToViewportPoint(const Vector3& world, Vector2 viewportSize) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport, Vector2 viewportSize) const;
  Vector3 WorldToScreenPoint(const Vector3& world, Vector2 viewportSize) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen, Vector2 viewportSize) const;
  // From the point on the near plane under the screen point, away from the camera.
  Ray ScreenPointToRay(Vector2 screen, Vector2 viewportSize) const;

  void Fields(FieldVisitor& v) override;

 private:
  // Half the view's width and height at distance z in front of the camera.
  Vector2 HalfExtent(float z, Vector2 viewportSize) const;
};

}  // namespace Engine
