#pragma once
// Deforms an image's vertices: a shear by two angles, or a free quadrilateral given by four corner
// handles (bottom-left, top-left, top-right, bottom-right) that follow the image's corners when it
// is resized. A sliced image keeps its borders on the deformed grid; the deformed quads get
// projective texture coordinates, so a bent quad draws without a seam along its diagonal.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshModifier.h"

#include <array>
#include <vector>

enum class ShapeType { Shear = 0, FreeQuad = 1 };
BALTRIX_ENUM(ShapeType, {0, "Shear"}, {1, "FreeQuad"})

class UIShape : public Engine::Component, public Engine::IMeshModifier {
  BALTRIX_COMPONENT(UIShape)

 public:
  using Corners = std::array<Engine::Vector3, 4>;

  ShapeType shapeType = ShapeType::Shear;
  float shearX = 0, shearY = 0;  // degrees
  Engine::Ref<Engine::Image> image;
  Corners handlePositions{};
  Corners boundPosition{};
  Corners boundPositionPrev{};
  std::vector<Engine::Vector3> coords;  // not a field: worked out from the mesh each rebuild
  Engine::Vector3 diff{0, 0, 0};        // not a field: likewise
  Engine::Rect bound;                   // not a field: likewise
  bool isInitialized = false;

  Corners& HandlePositions() { return handlePositions; }
  const Corners& BoundPositions() const { return boundPosition; }
  Engine::Image* ImageComponent() const { return image.get(); }

  void GetBoundPosition();
  void ModifyMesh(Engine::VertexHelper& vh) override;
  void DrawShear(Engine::VertexHelper& vh);
  void DrawFreeQuad(Engine::VertexHelper& vh);

  void OnEnable() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;
};
