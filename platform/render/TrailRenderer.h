#pragma once
// A trail behind a moving object: while emitting, each frame's render phase adds the object's
// position once it is `minVertexDistance` from the last point, and points older than `time`
// seconds of game time fall away. A disabled trail loses its points, so a pooled object that
// comes back elsewhere draws no streak from where it was.
#include "platform/render/Renderer.h"

#include <vector>

namespace Engine {

class TrailRenderer : public Renderer {
  BALTRIX_COMPONENT(TrailRenderer)

 public:
  float time = 5;
  float minVertexDistance = 0.1f;
  float startWidth = 1;
  float endWidth = 0;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  bool emitting = true;

  // Points, oldest first.
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;
  void Clear() { points_.clear(); }

  void Fields(FieldVisitor& v) override;
  void OnDisable() override;
  void OnRenderFrame() override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  std::vector<Point> points_;
};

}  // namespace Engine
