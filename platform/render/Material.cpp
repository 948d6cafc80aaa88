/*
 * Stores shader parameters in separate lists by kind, each searched from the front by name.
 * Setters overwrite the entry of that name or append one, and getters fall back to a neutral value
 * without adding anything. The "_Color" parameter is the exception: it lives in the color member
 * and bypasses the colors list. Because the lists are separate, one name may hold a float and a
 * vector at once.
 */
#include "platform/render/Material.h"

#include "platform/core/Fields.h"

#include <algorithm>

namespace Engine {

namespace {

// Returns a pointer into the list, or nullptr. It stays valid only until the vector grows or loses
// entries. List deduces as const or not, so one function serves both readers and writers.
template <class List>
auto* FindNamed(List& list, std::string_view name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == name; });
  return it == list.end() ? nullptr : &*it;
}

template <class T>
void SetNamed(std::vector<MaterialParameter<T>>& list, std::string_view name, const T& value) {
  if (auto* p = FindNamed(list, name))
    p->value = value;
  else
    list.push_back({std::string(name), value});
}

template <class T>
T GetNamed(const std::vector<MaterialParameter<T>>& list, std::string_view name, const T& fallback) {
  // The value is returned as a copy, so a temporary passed as fallback is fine.
  const auto* p = FindNamed(list, name);
  return p ? p->value : fallback;
}

}  // namespace

template <class T>
void MaterialParameter<T>::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, name);
  BALTRIX_FIELD(v, value);
}
// Fields is defined in this source file, so other files can link only to the types instantiated
// here; a parameter of a new type needs its own line.
template struct MaterialParameter<float>;
template struct MaterialParameter<Vector4>;
template struct MaterialParameter<Color>;

void TextureSlot::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, name);
  BALTRIX_FIELD(v, texture);
  BALTRIX_FIELD(v, offset);
  BALTRIX_FIELD(v, scale);
}

// Finds or creates the slot. Setting just an offset therefore adds a slot with no texture and
// scale 1, and HasProperty then reports the name. Use the reference at once: adding another slot
// may move it.
TextureSlot& Material::Slot(std::string_view property) {
  if (auto* s = FindNamed(textures, property)) return *s;
  textures.push_back({std::string(property), {}, {0, 0}, {1, 1}});
  return textures.back();
}

const TextureSlot* Material::FindSlot(std::string_view property) const { return FindNamed(textures, property); }

void Material::SetTexture(std::string_view property, std::string texture) { Slot(property).texture = std::move(texture); }
std::string Material::GetTexture(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->texture : std::string();
}
void Material::SetTextureOffset(std::string_view property, Vector2 offset) { Slot(property).offset = offset; }
Vector2 Material::GetTextureOffset(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->offset : Vector2{0, 0};
}
void Material::SetTextureScale(std::string_view property, Vector2 scale) { Slot(property).scale = scale; }
Vector2 Material::GetTextureScale(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->scale : Vector2{1, 1};
}

void Material::SetFloat(std::string_view property, float value) { SetNamed(floats, property, value); }
float Material::GetFloat(std::string_view property) const { return GetNamed(floats, property, 0.0f); }
void Material::SetVector(std::string_view property, Vector4 value) { SetNamed(vectors, property, value); }
Vector4 Material::GetVector(std::string_view property) const { return GetNamed(vectors, property, Vector4{0, 0, 0, 0}); }

void Material::SetColor(std::string_view property, Color value) {
  // GetColor makes the same split, so the two must change together; an entry named "_Color" in the
  // list would never be read by it.
  if (property == ColorProperty)
    color = value;
  else
    SetNamed(colors, property, value);
}
Color Material::GetColor(std::string_view property) const {
  return property == ColorProperty ? color : GetNamed(colors, property, Color{1, 1, 1, 1});
}

bool Material::HasProperty(std::string_view property) const {
  // True for "_Color" even on a new material, since the color member always exists.
  return property == ColorProperty || FindNamed(textures, property) || FindNamed(floats, property) ||
         FindNamed(vectors, property) || FindNamed(colors, property);
}

void Material::EnableKeyword(std::string_view keyword) {
  // Adding only when absent keeps each keyword once, in the order first enabled.
  if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}
void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords, keyword); }
bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

void Material::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, name);
  BALTRIX_FIELD(v, shader);
  BALTRIX_FIELD(v, color);
  BALTRIX_FIELD(v, textures);
  BALTRIX_FIELD(v, floats);
  BALTRIX_FIELD(v, vectors);
  BALTRIX_FIELD(v, colors);
  BALTRIX_FIELD(v, keywords);
}

}  // namespace Engine
