/*
 * Flattens what the 3D pass reads into a list of 32-bit words, which the defaulted equality then
 * compares one by one. Of walks the world in a fixed order: camera, light, palette, highlights,
 * shadow casters, renderers with their materials and geometry, then particle effects. Objects are
 * identified by address, with a null address standing for a missing one, and the lists within a
 * material or line are preceded by their count, so that the end of one cannot pass for the start
 * of the next.
 */
#include "platform/render/RenderSignature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/HighlightProperties.h"
#include "platform/render/LaserBeam.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderScene.h"
#include "platform/render/ScenePalette.h"
#include "platform/render/ShadowCaster.h"
#include "platform/render/TrailRenderer.h"

#include <bit>
#include <cstring>
#include <functional>
#include <string>

namespace Engine {

namespace {
void AddVector(RenderSignature& s, Vector3 v) {
  s.Add(v.x);
  s.Add(v.y);
  s.Add(v.z);
}

void AddColor(RenderSignature& s, Color c) {
  s.Add(c.r);
  s.Add(c.g);
  s.Add(c.b);
  s.Add(c.a);
}

// Its length too, so that "ab" + "c" and "a" + "bc" differ.
void AddText(RenderSignature& s, const std::string& text) {
  s.Add(static_cast<std::uint64_t>(text.size()));
  s.Add(std::as_bytes(std::span(text)));
}

// Adds the part of the signature that depends on the renderer's kind. A kind not tested here adds
// nothing, leaving just what Of added: address, matrix and materials.
void AddGeometry(RenderSignature& s, Renderer& r) {
  if (auto* mesh = dynamic_cast<MeshRenderer*>(&r)) {
    // What the GPU copy of a mesh is checked by: the mesh, its counts and its bounds.
    const MeshFilter* filter = mesh->filter();
    const Mesh* m = filter ? filter->sharedMesh.get() : nullptr;
    s.Add(reinterpret_cast<std::uintptr_t>(m));
    // Without a mesh the null address is the whole entry; there are no counts or bounds to read.
    if (!m) return;
    s.Add(static_cast<std::uint64_t>(m->vertexCount()));
    s.Add(static_cast<std::uint64_t>(m->indexCount()));
    AddVector(s, m->bounds().min);
    AddVector(s, m->bounds().max);
  } else if (auto* line = dynamic_cast<LineRenderer*>(&r)) {
    s.Add(static_cast<std::uint64_t>(line->positions.size()));
    for (const Vector3& p : line->positions) AddVector(s, p);
    s.Add(line->startWidth);
    s.Add(line->endWidth);
    AddColor(s, line->startColor);
    AddColor(s, line->endColor);
    // Two flags in one value: world space alone gives 2, loop alone 1, both 3.
    s.Add(static_cast<std::uint64_t>(line->useWorldSpace) << 1 | static_cast<std::uint64_t>(line->loop));
    s.Add(line->dotSpacing);
  } else if (auto* trail = dynamic_cast<TrailRenderer*>(&r)) {
    s.Add(static_cast<std::uint64_t>(trail->positionCount()));
    for (int i = 0; i < trail->positionCount(); ++i) AddVector(s, trail->GetPosition(i));
    s.Add(trail->startWidth);
    s.Add(trail->endWidth);
    AddColor(s, trail->startColor);
    AddColor(s, trail->endColor);
  } else if (auto* beam = dynamic_cast<LaserBeam*>(&r)) {
    AddVector(s, beam->startPosition());
    AddVector(s, beam->endPosition());
    s.Add(beam->width);
    AddColor(s, beam->color);
  }
}
}  // namespace

// Stores the bits, not the value: 0 and -0 count as different, and a NaN equals an identical NaN,
// so a still picture with one stays equal.
void RenderSignature::Add(float value) { words_.push_back(std::bit_cast<std::uint32_t>(value)); }

// Low half first, two words for a value: 1 is stored as 1, 0.
void RenderSignature::Add(std::uint64_t value) {
  words_.push_back(static_cast<std::uint32_t>(value));
  words_.push_back(static_cast<std::uint32_t>(value >> 32));
}

void RenderSignature::Add(const Material* m) {
  // Lets the helpers above, which take a signature, append to this one.
  RenderSignature& s = *this;
  s.Add(reinterpret_cast<std::uintptr_t>(m));
  if (!m) return;
  AddText(s, m->shader);
  s.Add(static_cast<std::uint64_t>(m->keywords.size()));
  for (const std::string& k : m->keywords) AddText(s, k);
  AddColor(s, m->color);
  s.Add(static_cast<std::uint64_t>(m->floats.size()));
  for (const auto& p : m->floats) s.Add(p.value);
  s.Add(static_cast<std::uint64_t>(m->vectors.size()));
  for (const auto& p : m->vectors) {
    AddVector(s, {p.value.x, p.value.y, p.value.z});
    s.Add(p.value.w);
  }
  s.Add(static_cast<std::uint64_t>(m->colors.size()));
  for (const auto& p : m->colors) AddColor(s, p.value);
  s.Add(static_cast<std::uint64_t>(m->textures.size()));
  for (const auto& t : m->textures) {
    AddText(s, t.name);
    AddText(s, t.texture);
    s.Add(t.offset.x);
    s.Add(t.offset.y);
    s.Add(t.scale.x);
    s.Add(t.scale.y);
  }
}

void RenderSignature::Add(std::span<const std::byte> bytes) {
  const std::size_t at = words_.size();
  // Rounded up to whole words and padded with zeros: 5 bytes take 2 words, the last 3 bytes zero.
  // The length itself is not stored, so data of varying length needs it added first, as AddText
  // does.
  words_.resize(at + (bytes.size() + 3) / 4, 0);
  std::memcpy(words_.data() + at, bytes.data(), bytes.size());
}

RenderSignature RenderSignature::Of(World& world) {
  RenderSignature s;
  const Camera* camera = Camera::main(world);
  s.Add(reinterpret_cast<std::uintptr_t>(camera));
  if (camera) {
    const Transform& t = camera->transform();
    AddVector(s, t.position());
    const Quaternion q = t.rotation();
    AddVector(s, {q.x, q.y, q.z});
    s.Add(q.w);
    s.Add(camera->fieldOfView);
    s.Add(static_cast<std::uint64_t>(camera->orthographic));
    s.Add(camera->orthographicSize);
    s.Add(camera->nearClipPlane);
    s.Add(camera->farClipPlane);
    s.Add(camera->narrowestAspect);
  }
  const Light* light = world.FindObjectOfType<Light>();
  s.Add(reinterpret_cast<std::uintptr_t>(light));
  if (light) {
    // Switching the light off changes the signature even though its colour and intensity stay.
    s.Add(static_cast<std::uint64_t>(light->isActiveAndEnabled()));
    AddVector(s, light->direction());
    AddColor(s, light->color);
    s.Add(light->intensity);
  }
  AddColor(s, world.Service<RenderScene>().ambientLight);
  const ScenePalette& palette = ScenePalette::Of(world);
  for (const Color& c : {palette.skyTop, palette.skyBottom, palette.tint, palette.light, palette.ambient}) AddColor(s, c);
  s.Add(palette.tintAmount);
  const HighlightProperties& highlights = HighlightProperties::Of(world);
  // Names enter as hashes, so each takes two words however long it is.
  for (const std::string* name : {&highlights.flashTime, &highlights.flashPosition, &highlights.fillBar, &highlights.untinted})
    s.Add(static_cast<std::uint64_t>(std::hash<std::string>{}(*name)));
  s.Add(highlights.flashDuration);
  s.Add(highlights.flashRadius);
  for (const ShadowCaster* caster : world.FindObjectsOfType<ShadowCaster>()) {
    // Casters that are off add nothing, so changes to them leave the signature as it was.
    if (!caster->isActiveAndEnabled()) continue;
    AddVector(s, caster->transform().position());
    s.Add(caster->radius);
    s.Add(caster->opacity);
    s.Add(caster->groundHeight);
  }
  // The list order counts too: the same renderers enabled in another order give another signature.
  for (Renderer* r : world.Service<RenderScene>().Renderers()) {
    s.Add(reinterpret_cast<std::uintptr_t>(r));
    // The world matrix, so moving a parent counts as well as moving the object itself.
    const Matrix4x4& m = r->transform().localToWorldMatrix();
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k) s.Add(m[c][k]);
    s.Add(static_cast<std::uint64_t>(r->materials.size()));
    for (const auto& material : r->materials) s.Add(material.get());
    AddGeometry(s, *r);
  }
  // Particles move with the effect's clock: a showing effect changes the picture every frame.
  for (ParticleEffect* effect : world.FindObjectsOfType<ParticleEffect>()) {
    // The loop reaches child effects by itself, so each is asked about itself alone; with children
    // included, a parent would count as showing because of a child.
    if (!effect->IsShowing(false) || !effect->emission.enabled) continue;
    s.Add(reinterpret_cast<std::uintptr_t>(effect));
    AddVector(s, effect->transform().position());
    s.Add(effect->time());
    s.Add(static_cast<std::uint64_t>(effect->isEmitting()));
  }
  return s;
}

}  // namespace Engine
