/*
 * Keeps the line's points and guards access to them by index. SetPosition and GetPosition both ask
 * ValidIndex first, which logs a failure, so a bad index neither throws nor grows the list; only
 * SetPositionCount and SetPositions change its size here.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(LineRenderer)

bool LineRenderer::ValidIndex(int index) const {
  if (index >= 0 && index < positionCount()) return true;
  Debug::LogError("LineRenderer on '" + gameObject().name + "': position " + std::to_string(index) + " of " +
                  std::to_string(positionCount()) + " does not exist");
  return false;
}

// A negative count empties the line; cast unclamped, -1 would become an enormous size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (ValidIndex(index)) positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  // A bad index yields the origin, which looks like a real point, so the log is the only sign.
  return ValidIndex(index) ? positions[static_cast<std::size_t>(index)] : Vector3{0, 0, 0};
}

void LineRenderer::SetPositions(std::span<const Vector3> points) { positions.assign(points.begin(), points.end()); }

void LineRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  BALTRIX_FIELD(v, positions);
  BALTRIX_FIELD(v, startWidth);
  BALTRIX_FIELD(v, endWidth);
  BALTRIX_FIELD(v, startColor);
  BALTRIX_FIELD(v, endColor);
  BALTRIX_FIELD(v, useWorldSpace);
  BALTRIX_FIELD(v, loop);
  BALTRIX_FIELD(v, dotSpacing);
}

}  // namespace Engine
