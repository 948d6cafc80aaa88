/*
 * Derives the beam's world-space ends from its local points through the object's transform.
 */
#include "platform/render/LaserBeam.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(LaserBeam)

Vector3 LaserBeam::startPosition() const { return transform().TransformPoint(startPoint); }
Vector3 LaserBeam::endPosition() const { return transform().TransformPoint(endPoint); }
// Measured between the transformed ends, so it is a world-space length and is recomputed on each
// call.
float LaserBeam::length() const { return Distance(startPosition(), endPosition()); }

void LaserBeam::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  BALTRIX_FIELD(v, startPoint);
  BALTRIX_FIELD(v, endPoint);
  BALTRIX_FIELD(v, width);
  BALTRIX_FIELD(v, color);
}

}  // namespace Engine
