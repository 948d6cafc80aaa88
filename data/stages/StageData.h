#pragma once
// The layout of one stage: its theme, the x-z bounds of its static pieces (the ball is put back on
// the start point when it leaves them) and the four lists the stage builder walks in order.
#include "data/stages/ObjectData.h"
#include "data/stages/ObstacleData.h"
#include "data/stages/TrackData_Obstacle.h"
#include "data/stages/TrackData_Wall.h"
#include "data/tables/ThemaColor.h"

#include <vector>

namespace Baltrix {

struct StageData {
  ThemaColor MapThema = ThemaColor::BLUE;
  Engine::Vector2 MinMapSize_XZ{0, 0};
  Engine::Vector2 MaxMapSize_XZ{0, 0};
  std::vector<ObjectData> ObjectDeployList;
  std::vector<ObstacleData> ObstacleDeployList;
  std::vector<TrackData_Obstacle> TrackObstacle_DeployList;
  std::vector<TrackData_Wall> TrackWall_DeployList;

  StageData() = default;
  StageData(ThemaColor thema, std::vector<ObjectData> obj, std::vector<ObstacleData> obstacle,
            std::vector<TrackData_Obstacle> track_obstacle, std::vector<TrackData_Wall> track_wall);

  // Smallest and largest x and z over the static pieces only; throws std::logic_error for a
  // layout without static pieces, which has no bounds.
  void SetMapSize();

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, MapThema);
    BALTRIX_FIELD(v, MinMapSize_XZ);
    BALTRIX_FIELD(v, MaxMapSize_XZ);
    BALTRIX_FIELD(v, ObjectDeployList);
    BALTRIX_FIELD(v, ObstacleDeployList);
    BALTRIX_FIELD(v, TrackObstacle_DeployList);
    BALTRIX_FIELD(v, TrackWall_DeployList);
  }
  bool operator==(const StageData&) const = default;
};

}  // namespace Baltrix
