#pragma once
// Surface settings a renderer draws with: a colour, textures with their offset and scale per
// property ("_MainTex"), named float, vector and colour parameters for the shader ("_HitTime",
// "_HitPosition") and shader keywords. Renderers share a material through a shared pointer;
// Renderer::material() gives a renderer its own copy. Reading a parameter never set gives its
// neutral value (0, zero vector, white, no texture, offset 0, scale 1).
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

template <class T>
struct MaterialParameter {
  std::string name;
  T value{};
  void Fields(FieldVisitor& v);
};

struct TextureSlot {
  std::string name;     // the shader property, such as "_MainTex"
  std::string texture;  // the texture's asset name; empty for none
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
  void Fields(FieldVisitor& v);
};

class Material {
 public:
  static constexpr std::string_view MainTex = "_MainTex";
  static constexpr std::string_view ColorProperty = "_Color";

  Material() = default;
  explicit Material(std::string name) : name(std::move(name)) {}

  std::string name;
  std::string shader = "Standard";
  Color color{1, 1, 1, 1};  // the "_Color" parameter
  std::vector<TextureSlot> textures;
  std::vector<MaterialParameter<float>> floats;
  std::vector<MaterialParameter<Vector4>> vectors;
  std::vector<MaterialParameter<Color>> colors;
  std::vector<std::string> keywords;

  void SetTexture(std::string_view property, std::string texture);
  std::string GetTexture(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vector2 scale);
  Vector2 GetTextureScale(std::string_view property) const;
  std::string mainTexture() const { return GetTexture(MainTex); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(MainTex); }

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetVector(std::string_view property, Vector4 value);
  Vector4 GetVector(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;
  // Whether any parameter or texture of that name has been set.
  bool HasProperty(std::string_view property) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  void Fields(FieldVisitor& v);

 private:
  TextureSlot& Slot(std::string_view property);
  const TextureSlot* FindSlot(std::string_view property) const;
};

}  // namespace Engine
