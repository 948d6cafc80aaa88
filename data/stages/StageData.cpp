/*
 * Stores a stage's theme and four lists, then measures the x-z bounds on request. The constructor
 * leaves both bounds at zero, so SetMapSize must run before they are read.
 */
#include "data/stages/StageData.h"

#include <algorithm>
#include <stdexcept>

namespace Baltrix {

StageData::StageData(ThemaColor thema, std::vector<ObjectData> obj, std::vector<ObstacleData> obstacle,
                     std::vector<TrackData_Obstacle> track_obstacle, std::vector<TrackData_Wall> track_wall)
    : MapThema(thema),
      ObjectDeployList(std::move(obj)),
      ObstacleDeployList(std::move(obstacle)),
      TrackObstacle_DeployList(std::move(track_obstacle)),
      TrackWall_DeployList(std::move(track_wall)) {}

void StageData::SetMapSize() {
  if (ObjectDeployList.empty()) throw std::logic_error("a stage layout without static pieces has no bounds");
  const Engine::Vector3& first = ObjectDeployList.front().Position;
  // Starting from a real piece keeps the origin out: pieces at x 5 and 9 give 5 to 9, not 0 to 9.
  // The y of each bound holds a z.
  MinMapSize_XZ = MaxMapSize_XZ = {first.x, first.z};
  for (const ObjectData& piece : ObjectDeployList) {
    MinMapSize_XZ.x = std::min(MinMapSize_XZ.x, piece.Position.x);
    MinMapSize_XZ.y = std::min(MinMapSize_XZ.y, piece.Position.z);
    MaxMapSize_XZ.x = std::max(MaxMapSize_XZ.x, piece.Position.x);
    MaxMapSize_XZ.y = std::max(MaxMapSize_XZ.y, piece.Position.z);
  }
}

}  // namespace Baltrix
