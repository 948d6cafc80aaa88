#include "platform/render/gl/GlRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/Camera.h"
#include "platform/render/HighlightProperties.h"
#include "platform/render/LaserBeam.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderSignature.h"
#include "platform/render/ScenePalette.h"
#include "platform/render/ShadowCaster.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/ViewVolume.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/InterfaceDamage.h"
#include "platform/render/gl/InterfaceSignature.h"
#include "platform/render/gl/MeshCache.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Ribbons.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/UIPass.h"
#include "platform/ui/AtlasTexture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// A stable pseudo-random number in 0..1 for particle i of an effect, so sprites do not flicker.
float Hash(std::uint32_t i, std::uint32_t salt) {
  std::uint32_t x = i * 747796405u + salt * 2891336453u + 1u;
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// The scene's directional light, or one from above, a little from the front left.
Vector3 LightDirection(World& world) {
  if (const Light* light = world.FindObjectOfType<Light>(); light && light->isActiveAndEnabled())
    return glm::normalize(light->direction());
  return glm::normalize(Vector3{0.35f, -1, 0.55f});
}

// The sky's gradient in bands of one colour each, at the far plane of clip space: drawn by the
// mesh program in the opaque meshes' state, the software driver makes no code of its own for it.
// Bands this thin step by less than one colour level.
std::shared_ptr<Mesh> SkyMesh(const ScenePalette& p) {
  constexpr int kBands = 64;
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<std::uint32_t> triangles;
  for (int i = 0; i < kBands; ++i) {
    const float y0 = -1 + 2.0f * i / kBands, y1 = -1 + 2.0f * (i + 1) / kBands;
    const float t = (i + 0.5f) / kBands;
    const Color c{p.skyBottom.r + (p.skyTop.r - p.skyBottom.r) * t, p.skyBottom.g + (p.skyTop.g - p.skyBottom.g) * t,
                  p.skyBottom.b + (p.skyTop.b - p.skyBottom.b) * t, 1};
    const auto at = static_cast<std::uint32_t>(vertices.size());
    for (const Vector3& v : {Vector3{-1, y0, 1}, Vector3{-1, y1, 1}, Vector3{1, y1, 1}, Vector3{1, y0, 1}}) {
      vertices.push_back(v);
      colors.push_back(c);
    }
    triangles.insert(triangles.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
  }
  auto mesh = std::make_shared<Mesh>("Sky");
  mesh->SetVertices(std::move(vertices));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

struct View {
  Matrix4x4 viewProjection{1};
  Vector3 position{0, 0, 0};
};

// The world is left-handed with +z forward; GL's eye looks down -z: mirror z in eye space.
// Atlas versions only grow: their sum over the same batches changes whenever any atlas changed.
std::uint64_t AtlasVersions(World& world, const std::vector<UICanvasDraw>& canvases) {
  std::uint64_t sum = 0;
  for (const UICanvasDraw& c : canvases)
    for (const UIDrawBatch& b : c.batches)
      if (const AtlasTexture* atlas = FindUITexture(world, b.texture)) sum += atlas->version();
  return sum;
}

// A material's parameters may change under the same batch: such an interface is drawn whole.
bool HasMaterials(const std::vector<UICanvasDraw>& canvases) {
  return std::any_of(canvases.begin(), canvases.end(), [](const UICanvasDraw& c) {
    return std::any_of(c.batches.begin(), c.batches.end(), [](const UIDrawBatch& b) { return b.material != nullptr; });
  });
}

// Opaque meshes nearest the eye first: the depth test then turns away the pixels of what lies
// behind them before they are shaded, and software GL spends a frame shading pixels.
std::vector<Renderer*> NearestFirst(const std::vector<Renderer*>& renderers, Vector3 eye) {
  std::vector<std::pair<float, Renderer*>> keyed;
  keyed.reserve(renderers.size());
  for (Renderer* r : renderers) {
    Vector3 centre = r->transform().position();
    if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(r))
      if (const MeshFilter* filter = meshRenderer->filter(); filter && filter->sharedMesh)
        centre = Vector3(r->transform().localToWorldMatrix() * Vector4(filter->sharedMesh->bounds().center(), 1));
    keyed.emplace_back(glm::dot(centre - eye, centre - eye), r);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Renderer*> sorted;
  sorted.reserve(keyed.size());
  for (const auto& [distance, r] : keyed) sorted.push_back(r);
  return sorted;
}

View ViewOf(const Camera& camera, Vector2 viewport) {
  const Transform& t = camera.transform();
  const Matrix4x4 eye = glm::inverse(TRS(t.position(), t.rotation(), Vec3::one));
  const Matrix4x4 mirror = glm::scale(Matrix4x4(1), Vector3{1, 1, -1});
  const Matrix4x4 projection = camera.ProjectionMatrix(viewport);
  return {projection * mirror * eye, t.position()};
}
}  // namespace

struct GlRenderer::State {
  GlProgram mesh{Shaders::MeshVertex, Shaders::MeshFragment};
  // Ribbons and sprites only: linked when the first is drawn, not before the first frame.
  std::optional<GlProgram> color;
  MeshCache meshes;
  std::shared_ptr<Mesh> sky;
  Color skyTop{-1, -1, -1, -1}, skyBottom{-1, -1, -1, -1};  // the colours the sky was built in
  UIPass ui;
  GLuint colorVao = 0, colorVbo = 0;
  RenderTarget capture;
  // A 3D picture that stood still for a frame is kept and reused until what it shows changes
  // (a title or pause panel animates its interface over a still stage); a moving one is drawn
  // straight into the frame, with no copy.
  RenderTarget scene;
  std::optional<RenderSignature> sceneKept, sceneLast;
  // Where the window's back buffer is not kept (the software driver reports no buffer age), a
  // frame over a still 3D picture is drawn here and copied into the window: the next frame then
  // draws only the boxes where its interface changed, and copying one picture costs less than
  // drawing the whole interface again. `composedShown`: it holds the frame the window shows.
  RenderTarget composed{false};
  bool composedShown = false;
  // The frame the window shows.
  struct Shown {
    RenderSignature frame;
    std::vector<UICanvasDraw> canvases;
    std::uint64_t atlases;
  };
  std::optional<Shown> shown;
  // The last frame drawn, until the driver has drawn it: at most one frame is in flight. Where a
  // present does not wait for the picture (an offscreen surface) the software driver would
  // otherwise queue frames behind the game, and with them 40 MB.
  GLsync inFlight = nullptr;

  void WaitForLastFrame() {
    if (!inFlight) return;
    glClientWaitSync(inFlight, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);  // a second at most
    glDeleteSync(inFlight);
    inFlight = nullptr;
  }

  State() {
    glGenVertexArrays(1, &colorVao);
    glGenBuffers(1, &colorVbo);
    glBindVertexArray(colorVao);
    glBindBuffer(GL_ARRAY_BUFFER, colorVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    glBindVertexArray(0);
  }
  ~State() {
    if (inFlight) glDeleteSync(inFlight);
    glDeleteBuffers(1, &colorVbo);
    glDeleteVertexArrays(1, &colorVao);
  }

  void DrawColored(const std::vector<ColorVertex>& vertices, const Matrix4x4& viewProjection) {
    if (vertices.empty()) return;
    if (!color) color.emplace(Shaders::ColorVertex, Shaders::ColorFragment);
    color->Use();
    glUniformMatrix4fv(color->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(colorVao);
    glBindBuffer(GL_ARRAY_BUFFER, colorVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  }

  // At the far plane (depth 1), so the depth test keeps it behind whatever was drawn.
  void DrawSky(const ScenePalette& p) {
    if (!sky || !(skyTop == p.skyTop) || !(skyBottom == p.skyBottom)) {
      sky = SkyMesh(p);
      skyTop = p.skyTop;
      skyBottom = p.skyBottom;
    }
    DrawUnlit(sky, Matrix4x4(1));
  }

  // A mesh in clip space through the mesh program, its vertex colours as they are, in the state
  // the caller set: in the opaque meshes' state the software driver makes no code of its own.
  void DrawUnlit(const std::shared_ptr<Mesh>& unlit, const Matrix4x4& toClip) {
    const GpuMesh& gpu = meshes.Get(unlit);
    mesh.Use();
    const Matrix4x4 identity(1);
    const glm::mat3 normals(1);
    glUniformMatrix4fv(mesh.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix4fv(mesh.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(toClip));
    glUniformMatrix3fv(mesh.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normals));
    glUniform4f(mesh.Uniform("uColor"), 1, 1, 1, 1);
    glUniform4f(mesh.Uniform("uTint"), 0, 0, 0, 0);
    glUniform3f(mesh.Uniform("uAmbient"), 1, 1, 1);
    glUniform3f(mesh.Uniform("uLightColor"), 0, 0, 0);
    glUniform1f(mesh.Uniform("uFlash"), 0);
    glUniform1i(mesh.Uniform("uHasHitPosition"), 0);
    glUniform1i(mesh.Uniform("uHasBar"), 0);
    glUniform2f(mesh.Uniform("uBarSpan"), 0, 1);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.subMeshes[0].count, gpu.indexType, nullptr);
    glBindVertexArray(0);
  }

  void DrawMeshes(World& world, const std::vector<Renderer*>& renderers, const View& view,
                  const ScenePalette& palette, bool transparent);
  void AddEffects(World& world, const std::vector<Renderer*>& renderers, Ribbons& ribbons);
  void DrawScene(World& world, Vector2 viewport);
  void DrawFrame(World& world, Vector2 viewport, RenderSignature scene);
  void DrawPart(World& world, Vector2 viewport, const DamageRect& damage, const std::vector<UICanvasDraw>& canvases);
};

void GlRenderer::State::DrawMeshes(World& world, const std::vector<Renderer*>& renderers, const View& view,
                                   const ScenePalette& palette, bool transparent) {
  mesh.Use();
  glUniformMatrix4fv(mesh.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  const Vector3 lightDirection = LightDirection(world);
  Vector3 lightColor = Rgb(palette.light) * 0.7f;
  if (const Light* light = world.FindObjectOfType<Light>(); light && light->isActiveAndEnabled())
    lightColor = Rgb(light->color) * light->intensity * Rgb(palette.light) * 0.7f;
  const HighlightProperties& highlights = HighlightProperties::Of(world);
  glUniform1f(mesh.Uniform("uFlashRadius"), highlights.flashRadius);
  // Ambient and light together stay near 1, so lit faces keep their colour instead of washing out.
  const Vector3 ambient = (Rgb(world.Service<RenderScene>().ambientLight) + Rgb(palette.ambient)) * 0.55f;
  glUniform3fv(mesh.Uniform("uLightDirection"), 1, glm::value_ptr(lightDirection));
  glUniform3fv(mesh.Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
  glUniform3fv(mesh.Uniform("uAmbient"), 1, glm::value_ptr(ambient));
  const GLint tintAt = mesh.Uniform("uTint");
  const auto tint = [&](bool on) {
    glUniform4f(tintAt, palette.tint.r, palette.tint.g, palette.tint.b, on ? palette.tintAmount : 0);
  };
  tint(true);
  bool tinted = true;
  const GLint model = mesh.Uniform("uModel"), normalMatrix = mesh.Uniform("uNormalMatrix"), colorAt = mesh.Uniform("uColor"), flash = mesh.Uniform("uFlash"),
              hitAt = mesh.Uniform("uHitPosition"), hasHit = mesh.Uniform("uHasHitPosition"),
              hasBar = mesh.Uniform("uHasBar"), barOffset = mesh.Uniform("uBarOffset"),
              barSpan = mesh.Uniform("uBarSpan");
  const std::shared_ptr<Material>& fallback = world.Service<BuiltinAssets>().defaultMaterial();
  for (Renderer* r : renderers) {
    auto* meshRenderer = dynamic_cast<MeshRenderer*>(r);
    if (!meshRenderer) continue;
    const MeshFilter* filter = meshRenderer->filter();
    if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() == 0) continue;
    const Matrix4x4& toWorld = r->transform().localToWorldMatrix();
    if (!MayShow(view.viewProjection * toWorld, filter->sharedMesh->bounds())) continue;
    const GpuMesh& gpu = meshes.Get(filter->sharedMesh);
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(toWorld));
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
    glBindVertexArray(gpu.vao);
    glUniform2f(barSpan, gpu.bounds.min.x, std::max(gpu.bounds.size().x, 1e-6f));
    for (std::size_t i = 0; i < gpu.subMeshes.size(); ++i) {
      const auto& materials = r->materials;
      const Material& m = materials.empty() ? *fallback : *materials[std::min(i, materials.size() - 1)];
      if ((m.color.a < 0.999f) != transparent || gpu.subMeshes[i].count == 0) continue;
      glUniform4f(colorAt, m.color.r, m.color.g, m.color.b, m.color.a);
      if (const bool wanted = highlights.untinted.empty() || !m.HasProperty(highlights.untinted); wanted != tinted) {
        tint(wanted);
        tinted = wanted;
      }
      const bool flashes = !highlights.flashTime.empty();
      glUniform1f(flash, flashes ? m.GetFloat(highlights.flashTime) / highlights.flashDuration : 0);
      const bool fromPoint = flashes && !highlights.flashPosition.empty() && m.HasProperty(highlights.flashPosition);
      glUniform1i(hasHit, fromPoint ? 1 : 0);
      const Vector4 hit = fromPoint ? m.GetVector(highlights.flashPosition) : Vector4{0, 0, 0, 0};
      glUniform4f(hitAt, hit.x, hit.y, hit.z, hit.w);
      const bool bar = !highlights.fillBar.empty() && m.HasProperty(highlights.fillBar);
      glUniform1i(hasBar, bar ? 1 : 0);
      glUniform1f(barOffset, bar ? m.GetTextureOffset(highlights.fillBar).x : 0);
      glDrawElements(GL_TRIANGLES, gpu.subMeshes[i].count, gpu.indexType,
                     reinterpret_cast<void*>(gpu.subMeshes[i].offset));
    }
  }
}

void GlRenderer::State::AddEffects(World& world, const std::vector<Renderer*>& renderers, Ribbons& ribbons) {
  for (Renderer* r : renderers) {
    if (auto* line = dynamic_cast<LineRenderer*>(r)) {
      std::vector<Vector3> points = line->positions;
      if (!line->useWorldSpace)
        for (Vector3& p : points) p = line->transform().TransformPoint(p);
      if (line->dotSpacing > 0)
        ribbons.AddDots(points, line->dotSpacing, line->startWidth, line->endWidth, line->startColor, line->endColor);
      else
        ribbons.AddStrip(points, line->startWidth, line->endWidth, line->startColor, line->endColor, line->loop);
    } else if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
      // The trail's start is at the object, its end where the oldest point is.
      std::vector<Vector3> points{trail->transform().position()};
      for (int i = trail->positionCount() - 1; i >= 0; --i) points.push_back(trail->GetPosition(i));
      ribbons.AddStrip(points, trail->startWidth, trail->endWidth, trail->startColor, trail->endColor);
    } else if (auto* beam = dynamic_cast<LaserBeam*>(r)) {
      const std::vector<Vector3> points{beam->startPosition(), beam->endPosition()};
      ribbons.AddStrip(points, beam->width * 2.5f, beam->width * 2.5f, {beam->color.r, beam->color.g, beam->color.b, 0.3f},
                       {beam->color.r, beam->color.g, beam->color.b, 0.3f});
      ribbons.AddStrip(points, beam->width, beam->width, beam->color, beam->color);
      ribbons.AddStrip(points, beam->width * 0.35f, beam->width * 0.35f, {1, 1, 1, 1}, {1, 1, 1, 1});
    }
  }
  const Vector3 lightDirection = LightDirection(world);
  for (const ShadowCaster* caster : world.FindObjectsOfType<ShadowCaster>()) {
    if (!caster->isActiveAndEnabled()) continue;
    const ShadowCaster::Blob blob = caster->BlobFor(lightDirection);
    ribbons.AddBlob(blob.centre, blob.radius, {0, 0, 0, blob.opacity});
  }
  for (ParticleEffect* effect : world.FindObjectsOfType<ParticleEffect>()) {
    if (!effect->IsShowing(false) || !effect->emission.enabled) continue;
    const float life = std::max(effect->startLifetime, 0.05f);
    const int count = std::clamp(static_cast<int>(effect->emission.rateOverTime * std::min(life, 2.0f)), 6, 48);
    const Vector3 origin = effect->transform().position();
    const float t = effect->time();
    const std::uint32_t salt = effect->Seed();
    for (int i = 0; i < count; ++i) {
      const auto k = static_cast<std::uint32_t>(i);
      // A looping effect streams, each particle on its own phase; a burst goes out once.
      const float age = effect->loop ? std::fmod(t + life * Hash(k, salt), life) : t;
      const float u = age / life;
      if (u >= 1 || (!effect->isEmitting() && effect->loop)) continue;
      const float yaw = 6.2831853f * Hash(k, salt + 1), pitch = 1.5707963f * effect->spread * Hash(k, salt + 2);
      const Vector3 dir{std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch)};
      const float speed = effect->minSpeed + (effect->maxSpeed - effect->minSpeed) * Hash(k, salt + 3);
      const Vector3 at = origin + dir * (speed * age) - Vector3{0, 0.5f * effect->gravity * age * age, 0};
      const Color& a = effect->startColor;
      const Color& b = effect->endColor;
      ribbons.AddSprite(at, effect->startSize + (effect->endSize - effect->startSize) * u,
                        {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u});
    }
  }
}

GlRenderer::GlRenderer() {
  if (epoxy_gl_version() < 33) throw std::runtime_error("OpenGL 3.3 is needed, the driver gives " +
                                                        std::to_string(epoxy_gl_version() / 10) + "." +
                                                        std::to_string(epoxy_gl_version() % 10));
  s_ = std::make_unique<State>();
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::State::DrawScene(World& world, Vector2 viewport) {
  const ScenePalette& palette = ScenePalette::Of(world);
  glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  const Camera* camera = Camera::main(world);
  if (!camera) {
    DrawSky(palette);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return;
  }
  const View view = ViewOf(*camera, viewport);
  const std::vector<Renderer*> renderers = world.Service<RenderScene>().Renderers();
  DrawMeshes(world, NearestFirst(renderers, view.position), view, palette, false);
  // The sky goes behind everything, drawn only where no surface is: no pixel is shaded twice.
  DrawSky(palette);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawMeshes(world, renderers, view, palette, true);
  Ribbons ribbons(view.position);
  AddEffects(world, renderers, ribbons);
  DrawColored(ribbons.vertices(), view.viewProjection);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void GlRenderer::State::DrawFrame(World& world, Vector2 viewport, RenderSignature signature) {
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  const int width = static_cast<int>(viewport.x), height = static_cast<int>(viewport.y);
  meshes.Sweep();
  glViewport(0, 0, width, height);
  if (scene.Is(width, height) && sceneKept == signature) {
    ui.DrawPicture(scene.colorTexture(), viewport);
  } else if (sceneLast == signature) {
    scene.Bind(width, height);
    DrawScene(world, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    ui.DrawPicture(scene.colorTexture(), viewport);
    sceneKept = signature;
  } else {
    DrawScene(world, viewport);
  }
  sceneLast = std::move(signature);
}

void GlRenderer::State::DrawPart(World& world, Vector2 viewport, const DamageRect& damage,
                                 const std::vector<UICanvasDraw>& canvases) {
  const Vector2 screen = world.Service<InputService>().screenSize;
  const Vector2 toViewport = viewport / screen;
  // A pixel more on each side for the edges' smoothing.
  const Vector2 lo = glm::max(glm::floor(damage.min * toViewport) - 1.0f, Vector2{0, 0});
  const Vector2 hi = glm::min(glm::ceil(damage.max * toViewport) + 1.0f, viewport);
  if (damage.empty() || hi.x <= lo.x || hi.y <= lo.y) return;
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y), static_cast<GLsizei>(hi.x - lo.x),
            static_cast<GLsizei>(hi.y - lo.y));
  glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
  ui.DrawPicture(scene.colorTexture(), viewport);
  ui.Draw(world, viewport, canvases);
  glDisable(GL_SCISSOR_TEST);
}

bool GlRenderer::Draw(World& world, Vector2 viewport, FrameOptions options) {
  if (viewport.x < 1 || viewport.y < 1) return false;
  RenderSignature scene = RenderSignature::Of(world);
  scene.Add(viewport.x);
  scene.Add(viewport.y);
  std::vector<UICanvasDraw> canvases = BuildUIDrawList(world);
  RenderSignature frame = scene;
  AddInterface(frame, world, canvases);
  State::Shown* shown = s_->shown ? &*s_->shown : nullptr;
  if (options.onlyIfChanged && shown && shown->frame == frame) return false;
  const std::uint64_t atlases = AtlasVersions(world, canvases);
  s_->WaitForLastFrame();
  std::optional<std::vector<DamageRect>> damage;
  const int width = static_cast<int>(viewport.x), height = static_cast<int>(viewport.y);
  const bool sceneStill = s_->sceneKept == scene && s_->scene.Is(width, height);
  const bool partial = options.onlyIfChanged && shown && sceneStill && !HasMaterials(canvases);
  const bool composing = partial && !options.backBufferKept;
  GLint window = 0;
  if (composing) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    s_->composedShown = s_->composedShown && s_->composed.Is(width, height);
    s_->composed.Bind(width, height);
  }
  if (partial && (options.backBufferKept || s_->composedShown))
    damage = InterfaceDamage(shown->canvases, canvases, atlases != shown->atlases);
  if (damage) {
    for (const DamageRect& box : *damage) s_->DrawPart(world, viewport, box, canvases);
  } else {
    s_->DrawFrame(world, viewport, std::move(scene));
    s_->ui.Draw(world, viewport, canvases);
  }
  if (composing) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    glViewport(0, 0, width, height);
    s_->ui.DrawPicture(s_->composed.colorTexture(), viewport);
  }
  s_->composedShown = composing;
  s_->shown = State::Shown{std::move(frame), std::move(canvases), atlases};
  s_->inFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  return true;
}

Picture GlRenderer::Capture(World& world, int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::runtime_error("a picture of " + std::to_string(width) + "x" + std::to_string(height) + " has no area");
  s_->capture.Bind(width, height);
  // Not the window's picture: what the window shows stays as it was.
  std::optional<State::Shown> shown = std::move(s_->shown);
  const bool composedShown = s_->composedShown;
  Draw(world, {static_cast<float>(width), static_cast<float>(height)});
  s_->shown = std::move(shown);
  s_->composedShown = composedShown;
  Picture image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL's rows start at the bottom; a picture's start at the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  return image;
}

}  // namespace Engine
