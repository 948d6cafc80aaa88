/*
 * Resolves a batch's material against the registered shaders into a UIDrawState, from which the
 * source of each stage can be built. The state's variant string is the key under which programs
 * are shared, so whatever changes the source must change that string too. States point at shaders
 * held here and must not outlive the library.
 */
#include "platform/render/gl/UIShaderLibrary.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/gl/UIShaders.h"
#include "platform/ui/UIDrawList.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

Vector4 ToVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// A name found among both the vectors and the colours takes the vector's value; one found in
// neither gives zeros.
Vector4 VectorOf(const Material& m, std::string_view name) {
  if (name == Material::ColorProperty) return ToVector(m.color);
  for (const auto& p : m.vectors)
    if (p.name == name) return p.value;
  for (const auto& p : m.colors)
    if (p.name == name) return ToVector(p.value);
  return {0, 0, 0, 0};
}

}  // namespace

std::string UIDrawState::Source(std::initializer_list<const char*> parts) const {
  std::string out = "#version 330 core\n";
  // GLSL wants #version ahead of everything else, so the defines follow it, and they precede the
  // parts whose #ifdef tests read them.
  for (const std::string& k : keywords) out += "#define " + k + " 1\n";
  for (const char* part : parts) out += part;
  return out;
}

UIShaderLibrary::UIShaderLibrary() {
  Add({std::string(DefaultShader), UIShaders::DefaultFragment, {}, {}, {"_Color"}, {}});
  const UIShader halftone{"Custom/UI/Halftone",
                          UIShaders::HalftoneFragment,
                          {"_USE_ALPHACLIP", "_USE_TEXTURE"},
                          {"_Density", "_Scale", "_Angle", "_RatioH", "_RatioV"},
                          {"_Color", "_AlphaData"},
                          {"_SubTex"}};
  Add(halftone);
  UIShader cg = halftone;
  cg.name += "CG";
  Add(std::move(cg));
}

// A push_back on a deque leaves the existing elements where they are, so pointers in earlier
// states hold. Replacing a shader overwrites the very object those states point at.
void UIShaderLibrary::Add(UIShader shader) {
  if (shader.name.empty() || !shader.fragment)
    throw std::invalid_argument("UI shader \"" + shader.name + "\" needs a name and a fragment stage");
  auto it = std::find_if(shaders_.begin(), shaders_.end(), [&](const UIShader& s) { return s.name == shader.name; });
  if (it != shaders_.end())
    *it = std::move(shader);
  else
    shaders_.push_back(std::move(shader));
}

const UIShader* UIShaderLibrary::Find(std::string_view name) const {
  auto it = std::find_if(shaders_.begin(), shaders_.end(), [&](const UIShader& s) { return s.name == name; });
  return it == shaders_.end() ? nullptr : &*it;
}

UIDrawState UIShaderLibrary::StateOf(const Material* material) {
  UIDrawState state;
  state.shader = material ? Find(material->shader) : nullptr;
  if (material && !state.shader && reported_.insert(material->shader).second)
    Debug::LogWarning("UI shader \"" + material->shader + "\" is unknown; drawn with \"" +
                      std::string(DefaultShader) + "\"");
  if (!state.shader) state.shader = Find(DefaultShader);
  const Material* m = material;

  state.variant = state.shader->name;
  // Walking the shader's list, not the material's, fixes the order, so the same set of keywords
  // gives one string, such as "Custom/UI/Halftone _USE_ALPHACLIP _USE_TEXTURE", and one program.
  // Keywords the shader does not list are ignored.
  for (const std::string& k : state.shader->keywords)
    if (m && m->IsKeywordEnabled(k)) {
      state.keywords.push_back(k);
      state.variant += " " + k;
    }
  for (const std::string& f : state.shader->floats) state.floats.emplace_back(f, m ? m->GetFloat(f) : 0.0f);
  // The built-in fragment stages multiply by _Color, so without a material it has to be white;
  // zeros would make the graphic vanish.
  for (const std::string& v : state.shader->vectors)
    state.vectors.emplace_back(v, m ? VectorOf(*m, v) : (v == Material::ColorProperty ? Vector4{1, 1, 1, 1} : Vector4{}));
  for (const std::string& t : state.shader->textures) state.textures.emplace_back(t, m ? m->GetTexture(t) : std::string());
  return state;
}

UIDrawState UIShaderLibrary::StateOf(const UIDrawBatch& batch) { return StateOf(batch.material.get()); }

}  // namespace Engine
