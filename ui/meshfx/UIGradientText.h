#pragma once
// Colours a label's vertices with a gradient along `angle`, read over the label's rect as it is at
// each rebuild. Halftone gives the label the halftone material ("Custom/UI/HalftoneCG") and feeds
// it the pattern settings; Blending takes that material away again, the gradient then living in
// the vertex colours alone.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/Text.h"
#include "ui/meshfx/Gradient.h"

#include <cstdint>
#include <memory>
#include <string>

enum class GradientType { Blending = 0, Halftone = 1 };
BALTRIX_ENUM(GradientType, {0, "Blending"}, {1, "Halftone"})

class UIGradientText : public Engine::Component, public Engine::IMeshModifier {
  BALTRIX_COMPONENT(UIGradientText)

 public:
  Gradient gradient;
  GradientType gradientType = GradientType::Blending;
  float angle = 0;  // degrees
  float scale = 0.5f;
  std::int32_t density = 20;
  bool isUsingTexture = false;
  std::string patternTexture;  // texture asset name
  bool useAlphaClip = true;
  std::shared_ptr<Engine::Material> mat;  // not a field: made in code
  Engine::Ref<Engine::Text> text;
  Engine::Rect bound;  // not a field: measured from the mesh each rebuild
  bool isInEditMode = false;

  // Our renderer has no render-pipeline asset, so the halftone is the "CG" variant.
  static std::string ShaderName();

  void Initialize();
  // Applies the settings to the label and the halftone material (the editor does it on a change).
  void OnValidate();
  void ModifyMesh(Engine::VertexHelper& vh) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void RemoveMaterial();
};
