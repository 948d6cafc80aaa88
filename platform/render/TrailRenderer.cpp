/*
 * Maintains a queue of timestamped positions once per render frame, trimming the front before
 * extending the back.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <algorithm>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(TrailRenderer)

Vector3 TrailRenderer::GetPosition(int index) const {
  // An index out of range yields the origin, which a caller cannot tell from a real point there.
  if (index < 0 || index >= positionCount()) return Vector3{0, 0, 0};
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::OnDisable() {
  Clear();
  Renderer::OnDisable();
}

void TrailRenderer::OnRenderFrame() {
  const double now = world().time.time;
  // Points are stored in order of birth, so the first young one ends the expired run: with time 5
  // and now 12, a point born at 7 goes. If none is young, all go.
  const auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born < time; });
  points_.erase(points_.begin(), expired);
  // Checked after expiry, so a trail that stops emitting still shrinks away.
  if (!emitting) return;
  const Vector3 here = transform().position();
  // The empty test must come first, since back() needs an element.
  if (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance) points_.push_back({here, now});
}

void TrailRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  BALTRIX_FIELD(v, time);
  BALTRIX_FIELD(v, minVertexDistance);
  BALTRIX_FIELD(v, startWidth);
  BALTRIX_FIELD(v, endWidth);
  BALTRIX_FIELD(v, startColor);
  BALTRIX_FIELD(v, endColor);
  BALTRIX_FIELD(v, emitting);
}

}  // namespace Engine
