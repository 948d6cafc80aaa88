#pragma once
// The interface's shaders by name, each with the keywords it has variants for and the material
// properties it reads, and what one batch draws with: the shader its material names (the plain
// "UI/Default" without a material, or with one warning per name it does not know), the keywords
// of that shader the material has on, and every property's value (the neutral one when unset).
// Projective coordinates (a bent quad's uv1) need no variant of their own: every program reads
// them where a vertex has them, so the title's plain and bent labels share one program and the
// software driver generates its code once. Plain data: no GL here, so batches can be checked
// headless.
#include "platform/core/Math.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine {

class Material;
struct UIDrawBatch;

struct UIShader {
  std::string name;
  const char* fragment = nullptr;  // GLSL without its version line; the vertex stage is shared
  std::vector<std::string> keywords;
  std::vector<std::string> floats;
  std::vector<std::string> vectors;   // "_Color" is the material's colour
  std::vector<std::string> textures;  // besides _MainTex, which is the graphic's atlas
};

struct UIDrawState {
  const UIShader* shader = nullptr;
  std::vector<std::string> keywords;  // in the shader's order
  std::string variant;                // the name and keywords: one program per variant
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, Vector4>> vectors;
  std::vector<std::pair<std::string, std::string>> textures;  // property, texture name

  // One stage's full source: the version line, a #define per keyword, then `parts` in order.
  std::string Source(std::initializer_list<const char*> parts) const;
};

class UIShaderLibrary {
 public:
  static constexpr std::string_view DefaultShader = "UI/Default";

  // With the built-in shaders: "UI/Default", "Custom/UI/Halftone", "Custom/UI/HalftoneCG".
  UIShaderLibrary();

  // Adds a shader, or replaces the one of its name; one without a name or fragment stage throws
  // std::invalid_argument.
  void Add(UIShader shader);
  const UIShader* Find(std::string_view name) const;
  UIDrawState StateOf(const Material* material);
  UIDrawState StateOf(const UIDrawBatch& batch);

 private:
  std::deque<UIShader> shaders_;  // states point into it
  std::unordered_set<std::string> reported_;
};

}  // namespace Engine
