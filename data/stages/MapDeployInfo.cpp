/*
 * Maps stage numbers from 1 onto list positions from 0 for the authoring operations. Reading and
 * storing both ask IsAddData first, so they agree on which numbers mean a new layout, and only
 * then test the range of the existing ones.
 */
#include "data/stages/MapDeployInfo.h"

#include "platform/core/Log.h"

#include <stdexcept>
#include <string>

namespace Baltrix {

bool MapDeployInfo::IsAddData(std::int32_t stage) const {
  // With 3 layouts only stage 4 appends. In an empty list any number does, and the layout lands at
  // position 0.
  const bool add = StageDeployList.empty() || static_cast<std::int64_t>(stage) == std::ssize(StageDeployList) + 1;
  if (add) Engine::Debug::Log("데이터 추가.");
  return add;
}

StageData* MapDeployInfo::GetStageData(std::int32_t stage) {
  if (IsAddData(stage)) return nullptr;
  if (stage < 1 || stage > std::ssize(StageDeployList)) return nullptr;
  // The pointer leads into the vector, so a later append may move the layouts and leave it
  // dangling.
  return &StageDeployList[static_cast<std::size_t>(stage - 1)];
}

void MapDeployInfo::SetStageData(ThemaColor thema, std::int32_t stage, std::vector<ObjectData> objData,
                                 std::vector<ObstacleData> obstacleData,
                                 std::vector<TrackData_Obstacle> track_obstacleData,
                                 std::vector<TrackData_Wall> track_wallData) {
  if (IsAddData(stage)) {
    StageDeployList.emplace_back(thema, std::move(objData), std::move(obstacleData), std::move(track_obstacleData),
                                 std::move(track_wallData));
    return;
  }
  // Tested before anything is moved into the list, which is what keeps it unchanged on a throw.
  if (stage < 1 || stage > std::ssize(StageDeployList))
    throw std::out_of_range("stage " + std::to_string(stage) + " is outside 1.." +
                            std::to_string(StageDeployList.size() + 1));
  // Only the thema and the four lists are replaced. After an overwrite SetMapSize has to run
  // before the asset is written, or CheckLayouts refuses the old bounds when it is read.
  StageData& data = StageDeployList[static_cast<std::size_t>(stage - 1)];
  data.MapThema = thema;
  data.ObjectDeployList = std::move(objData);
  data.ObstacleDeployList = std::move(obstacleData);
  data.TrackObstacle_DeployList = std::move(track_obstacleData);
  data.TrackWall_DeployList = std::move(track_wallData);
}

}  // namespace Baltrix
