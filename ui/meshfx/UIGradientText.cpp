/*
 * Tints a label's vertices from a gradient and, for the halftone type, keeps a material on the
 * label in step with the settings. OnValidate pushes the settings that change rarely, while
 * ModifyMesh measures the rect and writes colours and size ratios at each mesh rebuild. Both share
 * the lazily found label and the material made once by Initialize.
 */
#include "ui/meshfx/UIGradientText.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "ui/meshfx/UIMeshUtils.h"

using namespace Engine;
using UIMeshUtil::UIMeshUtils;

BALTRIX_REGISTER_COMPONENT(UIGradientText)

std::string UIGradientText::ShaderName() { return std::string(UIMeshUtils::shaderPrePath) + "Halftone" + "CG"; }

void UIGradientText::Initialize() {
  if (!text) text = gameObject().GetComponent<Text>();
  if (!mat) mat = UIMeshUtils::CreateMaterial(ShaderName());
}

void UIGradientText::RemoveMaterial() {
  // Clears the label's material only if it is the one made here, so a material set by other code
  // survives.
  if (text && mat && text->material == mat) text->material = nullptr;
}

void UIGradientText::OnValidate() {
  if (!isActiveAndEnabled()) return;
  Initialize();
  if (!text) return;
  if (gradientType == GradientType::Blending) {
    RemoveMaterial();
    return;
  }
  text->material = mat;
  if (useAlphaClip)
    mat->EnableKeyword("_USE_ALPHACLIP");
  else
    mat->DisableKeyword("_USE_ALPHACLIP");
  mat->SetFloat("_Density", static_cast<float>(density));
  mat->SetFloat("_Scale", scale);
  mat->SetFloat("_Angle", UIMeshUtils::DegToRad(angle));
  const float first = gradient.alphaKeys.empty() ? 1 : gradient.alphaKeys.front().alpha;
  const float last = gradient.alphaKeys.empty() ? 1 : gradient.alphaKeys.back().alpha;
  mat->SetVector("_AlphaData", {first, last, 0, 0});
  if (isUsingTexture) {
    mat->EnableKeyword("_USE_TEXTURE");
    mat->SetTexture("_SubTex", patternTexture);
  } else {
    mat->DisableKeyword("_USE_TEXTURE");
  }
}

void UIGradientText::Awake() {
  // The edit-mode flag picks the hook that applies the settings: Awake when it is off, OnEnable
  // when it is on, paired with removal on disable and destroy.
  if (!isInEditMode) OnValidate();
}

void UIGradientText::OnEnable() {
  if (isInEditMode) OnValidate();
}

void UIGradientText::OnDisable() {
  if (isInEditMode) RemoveMaterial();
}

void UIGradientText::OnDestroy() {
  if (isInEditMode) RemoveMaterial();
}

void UIGradientText::ModifyMesh(VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  if (!text) text = gameObject().GetComponent<Text>();
  if (!text) return;
  bound = text->GetPixelAdjustedRect();
  // An empty rect would make the divisions by height and width below meaningless.
  if (bound.width <= 0 || bound.height <= 0) return;
  if (gradientType == GradientType::Halftone && mat) {
    mat->SetFloat("_RatioH", bound.width * 0.004f);
    mat->SetFloat("_RatioV", bound.height * 0.004f);
  }
  const float ratio = bound.width / bound.height;
  for (UIVertex& v : vh.vertices) {
    const float x = UIMeshUtils::RotateVector({v.position.x, v.position.y}, angle, ratio).x;
    // Position becomes gradient time: with bound.x -100 and width 200, x = 50 reads the gradient
    // at 0.75. Evaluate clamps whatever the rotation pushes outside 0 to 1.
    v.color = Color32::From(gradient.Evaluate((x - bound.x) / bound.width));
    v.uv1 = {v.uv0.x, v.uv0.y, 1, 1};
  }
}

void UIGradientText::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, gradient);
  BALTRIX_FIELD(v, gradientType);
  BALTRIX_FIELD(v, angle);
  BALTRIX_FIELD(v, scale);
  BALTRIX_FIELD(v, density);
  BALTRIX_FIELD(v, isUsingTexture);
  BALTRIX_FIELD(v, patternTexture);
  BALTRIX_FIELD(v, useAlphaClip);
  BALTRIX_FIELD(v, text);
  BALTRIX_FIELD(v, isInEditMode);
}
