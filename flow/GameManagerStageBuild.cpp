// GameManager: building the selected stage under a fresh "Map" root.
#include "data/tables/TableManager.h"
#include "flow/GameHooks.h"
#include "flow/GameManager.h"
#include "flow/replay/ReplayService.h"
#include "flow/SoundManager.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "gameplay/tracks/TrackDeploy.h"
#include "platform/core/Log.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Instantiate.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Baltrix {

namespace {

constexpr float BallHeight = 0.65f;

// A layout that cannot be built: the message names the stage and what is missing.
class StageBuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string StageLabel(std::int32_t stage) { return "stage " + std::to_string(stage); }

const StageData& LayoutAt(const TableManager& tables, std::int32_t stage) {
  const auto& layouts = tables.Maps().StageDeployList;
  if (stage < 0 || static_cast<std::size_t>(stage) >= layouts.size())
    throw StageBuildError(StageLabel(stage) + " has no layout (" + std::to_string(layouts.size()) + " layouts)");
  return layouts[stage];
}

// Every template a built list names must be known before anything is built, so a bad layout
// leaves no half-built stage behind.
template <class Records>
void CheckTemplates(const TableManager& tables, std::int32_t stage, const Records& records) {
  for (const auto& record : records)
    if (!tables.ObjectNameTemplateDic.contains(record.Name) || !tables.ObjectNameTemplateDic.at(record.Name))
      throw StageBuildError(StageLabel(stage) + " names the unknown template \"" + record.Name + "\"");
}

// The layout at that position, its every name checked.
const StageData& CheckedLayout(const TableManager& tables, std::int32_t stage) {
  const StageData& layout = LayoutAt(tables, stage);
  CheckTemplates(tables, stage, layout.ObjectDeployList);
  CheckTemplates(tables, stage, layout.ObstacleDeployList);
  CheckTemplates(tables, stage, layout.TrackObstacle_DeployList);
  CheckTemplates(tables, stage, layout.TrackWall_DeployList);
  return layout;
}

// The pieces merged into one mesh, and the material of the first of them.
struct MergeGroup {
  std::vector<Engine::MeshFilter*> filters;
  std::shared_ptr<Engine::Material> material;

  void Add(Engine::GameObject& piece) {
    Engine::MeshFilter* filter = piece.GetComponentInChildren<Engine::MeshFilter>(true);
    if (!filter) return;
    filters.push_back(filter);
    if (!material)
      if (auto* renderer = filter->gameObject().GetComponent<Engine::MeshRenderer>())
        material = renderer->sharedMaterial();
  }
};

// Merges the group into one cube-primitive object under the stage root and switches the
// individual pieces off. The merged object has no collider: a unit box at the stage's origin
// would stop every bullet down the centre lane, and the pieces it stands for have none either.
void BuildMerged(Engine::World& world, Engine::Transform& root, MergeGroup& group, const char* name) {
  std::vector<Engine::CombineInstance> parts;
  parts.reserve(group.filters.size());
  for (Engine::MeshFilter* filter : group.filters) {
    parts.push_back({filter->sharedMesh, filter->transform().localToWorldMatrix()});
    filter->gameObject().SetActive(false);
  }
  Engine::GameObject& merged = Engine::CreatePrimitive(world, Engine::PrimitiveType::Cube);
  merged.name = name;
  merged.transform().SetParent(&root);
  merged.transform().SetPosition({0, 0, 0});
  merged.transform().SetEulerAngles({0, 0, 0});
  merged.transform().SetLocalScale({1, 1, 1});
  merged.GetComponent<Engine::MeshFilter>()->sharedMesh =
      std::make_shared<Engine::Mesh>(Engine::MeshCombiner::Combine(parts, name));
  if (group.material) merged.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(group.material);
}

// Obstacles from the pool, then the moving tracks under the stage root. A fault of their data (a
// row number outside its table, a missing wall template) is reported with the stage.
void BuildObstaclesAndTracks(const TableManager& tables, std::int32_t stage, const StageData& layout,
                             Engine::Transform& root, std::int32_t thema) {
  try {
    PoolManager* pool = PoolManager::Instance();
    if (!pool && !layout.ObstacleDeployList.empty()) throw StageBuildError("no PoolManager for its obstacles");
    for (const ObstacleData& data : layout.ObstacleDeployList) {
      ObstacleController* obstacle = pool->GetPooledObstacle(tables.ObjectNameTemplateDic.at(data.Name).get(), data.Position);
      if (!obstacle) throw StageBuildError("the template \"" + data.Name + "\" is no obstacle");
      obstacle->transform().SetEulerAngles(data.EulerAngles);
      obstacle->Index = data.Index;
      obstacle->OnPlayAndInit();
      obstacle->gameObject().name = data.Name;
    }
    for (const TrackData_Obstacle& data : layout.TrackObstacle_DeployList)
      DeployObstacleTrack(data, *tables.ObjectNameTemplateDic.at(data.Name), root);
    for (const TrackData_Wall& data : layout.TrackWall_DeployList)
      DeployWallTrack(data, *tables.ObjectNameTemplateDic.at(data.Name), WallTemplateFor(tables, data.Name, thema), root);
  } catch (const std::exception& e) {
    throw StageBuildError(StageLabel(stage) + ": " + e.what());
  }
}

}  // namespace

void GameManager::OnGameStartSetting() {
  StartPosition = {0, 0, 0};
  if (PoolManager* pool = PoolManager::Instance()) pool->ReleaseAllPooledObject();
  TableManager* tables = TableManager::Instance();
  if (!tables) {
    Engine::Debug::LogError("GameManager: no TableManager; the stage cannot be built");
    return;
  }
  FallBackFromMissingProfileEntries();
  std::int32_t thema = 0;
  try {
    const StageData& layout = CheckedLayout(*tables, SelectedStage);
    thema = CurrentStageData ? CurrentStageData->THEMA : static_cast<std::int32_t>(layout.MapThema);
    RenewMapParent();
    BuildStaticPieces(layout);
    BuildObstaclesAndTracks(*tables, SelectedStage, layout, *Trf_MapParent, thema);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("GameManager: the stage cannot be built: ") + e.what());
    // Back to the title, which offers the player's own stage.
    SelectedStage = PlayerStage;
    OnInitializeSetting();
    GameHooks::ShowTitleScreen();
    return;
  }
  StartPosition.y = BallHeight;
  if (PlayerController* ball = PlayerController::Instance()) {
    ball->transform().SetPosition(StartPosition);
    ball->OnPlayerSetting(PlayerBallIndex);
  }
  world().Service<ReplayService>().OnStageBuilt(SelectedStage, PlayerBallIndex);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->OnPlayStageMusic(thema);
    sound->OnPlaySFX_Sound(SoundType::GAME_START);
  }
  if (tables->SampleMapGroup) tables->SampleMapGroup->gameObject().SetActive(false);
  AcquireGold = 0;
  ReviveCount = 0;
  LaunchCount = 0;
  IsPlaying = true;
}

bool GameManager::CanBuildSelectedStage() const {
  const TableManager* tables = TableManager::Instance();
  if (!tables) return false;
  try {
    CheckedLayout(*tables, SelectedStage);
    return true;
  } catch (const StageBuildError&) {
    return false;
  }
}

void GameManager::BuildStaticPieces(const StageData& layout) {
  const TableManager& tables = *TableManager::Instance();
  Engine::Transform& root = *Trf_MapParent;
  MergeGroup floor;
  MergeGroup deco;
  for (const ObjectData& data : layout.ObjectDeployList) {
    Engine::GameObject& piece = Engine::Instantiate(*tables.ObjectNameTemplateDic.at(data.Name), &root);
    piece.transform().SetLocalPosition(data.Position);
    piece.transform().SetEulerAngles(data.EulerAngles);
    piece.transform().SetLocalScale(data.Scale);
    piece.name = data.Name;
    if (data.Name == "Start_Point") StartPosition = piece.transform().position();
    if (data.Name.find("Floor_") != std::string::npos) floor.Add(piece);
    if (data.Name.find("[D75]Deco_Cube") != std::string::npos) deco.Add(piece);
  }
  BuildMerged(world(), root, floor, "Tiles");
  BuildMerged(world(), root, deco, "Deco");
}

}  // namespace Baltrix
