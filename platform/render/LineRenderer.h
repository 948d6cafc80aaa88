#pragma once
// A line through `positions` (world space, or the object's own space without useWorldSpace),
// its width and colour running from the start values to the end values. An index outside the
// positions is logged as an error and ignored. With a `dotSpacing` above 0 the line is drawn as
// round dots that far apart instead of a strip, each as wide as the line is there.
#include "platform/render/Renderer.h"

#include <span>
#include <vector>

namespace Engine {

class LineRenderer : public Renderer {
  BALTRIX_COMPONENT(LineRenderer)

 public:
  std::vector<Vector3> positions;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  bool useWorldSpace = true;
  bool loop = false;
  float dotSpacing = 0;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New positions are at the origin.
  void SetPositionCount(int count);
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::span<const Vector3> points);

  void Fields(FieldVisitor& v) override;

 private:
  bool ValidIndex(int index) const;
};

}  // namespace Engine
