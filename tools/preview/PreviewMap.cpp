#include "tools/preview/PreviewMap.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "gameplay/effects/Billboard.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/JsonFieldWriter.h"
#include "tools/solver/SolverGame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Baltrix::Levels {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::size_t ChapterLength = 5;

// The title's ball stand and the shop's ball sit at the stage's middle: a piece standing there
// would cut through the shop's ball.
constexpr float BallStandReach = 1.6f;

bool InMiddle(Engine::Vector3 p) { return std::abs(p.x) < BallStandReach && std::abs(p.z) < BallStandReach; }

template <class Records>
bool AnyInMiddle(const Records& records) {
  return std::any_of(records.begin(), records.end(), [](const auto& r) { return InMiddle(r.Position); });
}

// Floor and decoration are flat or outside the walls; anything else in the middle stands up.
bool MiddleIsClear(const StageData& layout) {
  for (const ObjectData& piece : layout.ObjectDeployList)
    if (InMiddle(piece.Position) && piece.Name != "Floor_Tile" && piece.Name.find("Deco") == std::string::npos)
      return false;
  return !AnyInMiddle(layout.ObstacleDeployList) && !AnyInMiddle(layout.TrackObstacle_DeployList) &&
         !AnyInMiddle(layout.TrackWall_DeployList);
}

// Four decimals keep the file readable and free of float noise; -0 is written as 0.
double Tidy(float v) {
  const double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
  return r == 0.0 ? 0.0 : r;
}

Json Vec(Engine::Vector3 v) { return Json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)}); }

std::string Hex(Engine::Color c) {
  auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
  char text[10];
  if (byte(c.a) == 255)
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  else
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

// A material as the templates write one: the colour in hex, only the settings it has.
Json MaterialJson(Engine::Material& material) {
  Json out = Json::object();
  Engine::JsonFieldWriter writer(out);
  material.Fields(writer);
  out["color"] = Hex(material.color);
  if (out.value("shader", "") == "Standard") out.erase("shader");
  for (auto it = out.begin(); it != out.end();)
    it = it.value().is_array() && it.value().empty() ? out.erase(it) : std::next(it);
  return out;
}

Json RenderComponents(const Engine::MeshRenderer& renderer, const std::string& primitive) {
  Json materials = Json::array();
  for (const auto& material : renderer.materials)
    if (material) materials.push_back(MaterialJson(*material));
  return Json::array({{{"type", "MeshFilter"}, {"primitive", primitive}},
                      {{"type", "MeshRenderer"}, {"materials", std::move(materials)}}});
}

Json Placement(Engine::Vector3 position, Engine::Vector3 euler, Engine::Vector3 scale) {
  Json out = {{"position", Vec(position)}};
  if (Engine::Magnitude(euler) > 1e-4f) out["rotation"] = Vec(euler);
  if (Engine::Magnitude(scale - Engine::Vector3(1, 1, 1)) > 1e-4f) out["scale"] = Vec(scale);
  return out;
}

// Walks the built stage and keeps what the title camera sees.
class StillPicture {
 public:
  explicit StillPicture(Engine::World& world) : builtins_(world.Service<Engine::BuiltinAssets>()) {}

  // A piece at the top of the stage, placed in world space (the stage root and the pool sit
  // at the origin unturned, but the picture does not lean on it).
  std::optional<Json> Piece(const Engine::Transform& piece) {
    return Node(piece, Placement(piece.position(), piece.eulerAngles(), piece.lossyScale()));
  }

 private:
  // A node is kept when it or an object under it draws something; inactive parts (hidden
  // effects, the pieces switched off after merging) are not drawn and are left out.
  std::optional<Json> Node(const Engine::Transform& t, Json placement) {
    const Engine::GameObject& go = t.gameObject();
    if (!go.activeSelf()) return std::nullopt;
    Json node = {{"name", go.name}, {"transform", std::move(placement)}};
    Json children = Json::array();
    if (const auto* renderer = go.GetComponent<Engine::MeshRenderer>(); renderer && renderer->enabled()) {
      const Engine::MeshFilter* filter = renderer->filter();
      const std::string primitive = filter ? PrimitiveOf(*filter) : "";
      if (!primitive.empty())
        node["components"] = RenderComponents(*renderer, primitive);
      else if (filter && filter->sharedMesh)
        children = Boxes(*filter, *renderer, go.name);
    }
    for (const Engine::Transform* child : t.children())
      if (auto kept = Node(*child, Placement(child->localPosition(), child->localEulerAngles(), child->localScale())))
        children.push_back(std::move(*kept));
    if (!children.empty()) node["children"] = std::move(children);
    if (!node.contains("components") && !node.contains("children")) return std::nullopt;
    // Camera-facing bits (a turret's charge bar) belong to a running round, not to a still.
    if (go.GetComponent<Billboard>()) return std::nullopt;
    return node;
  }

  std::string PrimitiveOf(const Engine::MeshFilter& filter) const {
    if (filter.sharedMesh == builtins_.cube()) return "Cube";
    if (filter.sharedMesh == builtins_.sphere()) return "Sphere";
    if (filter.sharedMesh == builtins_.cylinder()) return "Cylinder";
    return "";
  }

  // A merged mesh (the floor, the decoration) is split back into the upright boxes it was made
  // of, one per run of cube vertices, in world space.
  Json Boxes(const Engine::MeshFilter& filter, const Engine::MeshRenderer& renderer, const std::string& name) {
    const auto& vertices = filter.sharedMesh->vertices();
    const std::size_t cube = builtins_.cube()->vertexCount();
    if (vertices.size() % cube != 0)
      throw std::runtime_error("the merged mesh \"" + name + "\" is not made of whole cubes");
    const Engine::Matrix4x4& toWorld = filter.transform().localToWorldMatrix();
    Json boxes = Json::array();
    for (std::size_t first = 0; first < vertices.size(); first += cube) {
      std::vector<Engine::Vector3> corners;
      for (std::size_t i = first; i < first + cube; ++i) corners.emplace_back(toWorld * Engine::Vector4(vertices[i], 1));
      Engine::Vector3 lo = corners.front();
      Engine::Vector3 hi = lo;
      for (const Engine::Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
      }
      auto atCorner = [&](float v, float a, float b) { return std::abs(v - a) < 1e-3f || std::abs(v - b) < 1e-3f; };
      for (const Engine::Vector3& c : corners)
        if (!atCorner(c.x, lo.x, hi.x) || !atCorner(c.y, lo.y, hi.y) || !atCorner(c.z, lo.z, hi.z))
          throw std::runtime_error("the merged mesh \"" + name + "\" holds a turned piece");
      Json box = {{"name", name}, {"transform", Placement((lo + hi) * 0.5f, {0, 0, 0}, hi - lo)}};
      box["components"] = RenderComponents(renderer, "Cube");
      boxes.push_back(std::move(box));
    }
    return boxes;
  }

  Engine::BuiltinAssets& builtins_;
};

}  // namespace

int PreviewStage(const MapDeployInfo& layouts, ThemaColor thema) {
  std::vector<int> chapter;
  for (std::size_t i = 0; i < layouts.StageDeployList.size() && chapter.size() < ChapterLength; ++i)
    if (layouts.StageDeployList[i].MapThema == thema) chapter.push_back(static_cast<int>(i));
  if (chapter.empty()) throw std::invalid_argument("no stage layout has the theme " + PreviewName(thema));
  for (auto it = chapter.rbegin(); it != chapter.rend(); ++it)
    if (MiddleIsClear(layouts.StageDeployList[static_cast<std::size_t>(*it)])) return *it;
  return chapter.back();
}

std::string PreviewName(ThemaColor thema) {
  const Engine::EnumEntry* entry = EnumInfoOf(static_cast<ThemaColor*>(nullptr)).Find(static_cast<int>(thema));
  if (!entry) throw std::invalid_argument("no theme " + std::to_string(static_cast<int>(thema)));
  return "SampleMap_" + std::string(entry->name);
}

Json BuildPreviewMap(SolverGame& game, ThemaColor thema) {
  TableManager& tables = *TableManager::Instance();
  GameManager& manager = *GameManager::Instance();
  const int stage = PreviewStage(tables.Maps(), thema);
  manager.SelectedStage = stage;
  manager.OnGameStartSetting();
  if (!manager.IsPlaying || !manager.Trf_MapParent)
    throw std::runtime_error("stage " + std::to_string(stage) + " cannot be built");

  StillPicture picture(game.world());
  Json pieces = Json::array();
  for (const Engine::Transform* piece : manager.Trf_MapParent->children())
    if (auto kept = picture.Piece(*piece)) pieces.push_back(std::move(*kept));
  if (PoolManager* pool = PoolManager::Instance())
    for (const auto& obstacle : pool->UsedObstacleList)
      if (obstacle)
        if (auto kept = picture.Piece(obstacle->transform())) pieces.push_back(std::move(*kept));

  const float x = -static_cast<float>(thema) * TableManager::SAMPLE_MAP_INTERVAL;
  return {{"name", PreviewName(thema)},
          {"transform", {{"position", Vec({x, 0, 0})}}},
          {"children", std::move(pieces)}};
}

std::string PreviewMapText(SolverGame& game, ThemaColor thema) { return BuildPreviewMap(game, thema).dump(2) + "\n"; }

}  // namespace Baltrix::Levels
