#include "ui/meshfx/UIShape.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "ui/meshfx/UIMeshUtils.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using UIMeshUtil::UIMeshUtils;

BALTRIX_REGISTER_COMPONENT(UIShape)

namespace {

constexpr int kSimpleVertices = 4;
constexpr int kSlicedVertices = 36;
// The outer corners of the nine-slice mesh, bottom-left, top-left, top-right, bottom-right.
constexpr int kSlicedCorners[4] = {0, 9, 34, 27};

bool HasArea(const Rect& r) { return r.width > 0 && r.height > 0; }

// Grid column and row (0 to 3) of vertex `j` of the nine-slice mesh: quads column by column from
// the left, bottom to top within a column, corners bottom-left, top-left, top-right, bottom-right.
std::pair<int, int> SlicedGridPoint(int j) {
  static constexpr int kCornerColumn[4] = {0, 0, 1, 1};
  static constexpr int kCornerRow[4] = {0, 1, 1, 0};
  const int quad = j / 4, corner = j % 4;
  return {quad / 3 + kCornerColumn[corner], quad % 3 + kCornerRow[corner]};
}

}  // namespace

void UIShape::OnEnable() {
  if (!image) image = gameObject().GetComponent<Image>();
  GetBoundPosition();
  boundPositionPrev = boundPosition;
}

void UIShape::OnDestroy() {
  if (image) image->material = nullptr;
}

void UIShape::GetBoundPosition() {
  if (!image) return;
  bound = image->GetPixelAdjustedRect();
  if (!HasArea(bound)) return;
  const float l = bound.x, b = bound.y, r = bound.x + bound.width, t = bound.y + bound.height;
  boundPosition = {Vector3(l, b, 0), Vector3(l, t, 0), Vector3(r, t, 0), Vector3(r, b, 0)};
}

void UIShape::ModifyMesh(VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  if (!image) OnEnable();  // the image came after this effect
  if (!image) return;
  if (image->GetPixelAdjustedRect() != bound) GetBoundPosition();  // the rect was resized
  if (!HasArea(bound)) return;
  const int count = vh.currentVertCount();
  if (!isInitialized && (count == kSimpleVertices || count == kSlicedVertices)) {
    for (int k = 0; k < 4; ++k)
      handlePositions[k] = vh.vertices[count == kSimpleVertices ? k : kSlicedCorners[k]].position;
    isInitialized = true;
  }
  if (shapeType == ShapeType::Shear)
    DrawShear(vh);
  else
    DrawFreeQuad(vh);
}

void UIShape::DrawShear(VertexHelper& vh) {
  const float w = bound.width, h = bound.height;
  const float a = std::tan(shearX * Deg2Rad), b = std::tan(shearY * Deg2Rad);
  for (UIVertex& v : vh.vertices) {
    const float x = v.position.x, y = v.position.y;
    v.position.x = x + std::lerp(-w * a / 2, w * a / 2, (y - bound.y) / h);
    v.position.y = y + std::lerp(-h * b / 2, h * b / 2, (x - bound.x) / w);
  }
}

void UIShape::DrawFreeQuad(VertexHelper& vh) {
  const int count = vh.currentVertCount();
  if (count != kSimpleVertices && count != kSlicedVertices) return;
  coords.clear();
  for (int k = 0; k < 4; ++k) {
    diff = boundPosition[k] - boundPositionPrev[k];
    handlePositions[k] += diff;
  }
  const Corners& q = handlePositions;
  // A point of the deformed quad at fractions (u, v) of the rect: between the bottom and top
  // edges, each taken at u.
  const auto at = [&q](float u, float v) {
    return glm::mix(glm::mix(q[0], q[3], u), glm::mix(q[1], q[2], u), v);
  };
  if (count == kSimpleVertices) {
    for (int k = 0; k < 4; ++k) vh.vertices[k].position = q[k];
  } else {
    // The borders sit where the image put its inner grid lines (vertices 2 and 32, the inner
    // corners of the bottom-left and top-right quads): that keeps their drawn size whatever the sprite's scale.
    const Vector3 inner0 = vh.vertices[2].position, inner1 = vh.vertices[32].position;
    const auto frac = [](float p, float origin, float size) { return std::clamp((p - origin) / size, 0.0f, 1.0f); };
    const float fu[4] = {0, frac(inner0.x, bound.x, bound.width), frac(inner1.x, bound.x, bound.width), 1};
    const float fv[4] = {0, frac(inner0.y, bound.y, bound.height), frac(inner1.y, bound.y, bound.height), 1};
    for (int j = 0; j < count; ++j) {
      const auto [col, row] = SlicedGridPoint(j);
      vh.vertices[j].position = at(fu[col], fv[row]);
    }
  }
  for (const UIVertex& v : vh.vertices) coords.push_back(v.position);
  boundPositionPrev = boundPosition;
  UIMeshUtils::TransformUV(vh, coords, UIMeshUtil::UVCorrectionMode::Projective);
}

void UIShape::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, shapeType);
  BALTRIX_FIELD(v, shearX);
  BALTRIX_FIELD(v, shearY);
  BALTRIX_FIELD(v, image);
  BALTRIX_FIELD(v, handlePositions);
  BALTRIX_FIELD(v, boundPosition);
  BALTRIX_FIELD(v, boundPositionPrev);
  BALTRIX_FIELD(v, isInitialized);
}
