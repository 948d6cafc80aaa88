#pragma once
// Every stage layout, one per stage record: the layout at position p belongs to the stage whose
// DATA_INDEX is p. The authoring operations number stages from 1 (stage s is at position s - 1);
// stages can only be added one after the last.
#include "data/stages/StageData.h"

#include <cstdint>
#include <vector>

namespace Baltrix {

class MapDeployInfo {
 public:
  std::vector<StageData> StageDeployList;

  // Whether storing `stage` appends a new layout (logs "데이터 추가." when it does).
  bool IsAddData(std::int32_t stage) const;
  // The stored layout of `stage`, or nullptr when there is none.
  StageData* GetStageData(std::int32_t stage);
  // Appends or overwrites; bounds are left as they were. A stage beyond the end plus one (or
  // below 1 in a non-empty list) throws std::out_of_range and changes nothing.
  void SetStageData(ThemaColor thema, std::int32_t stage, std::vector<ObjectData> objData,
                    std::vector<ObstacleData> obstacleData, std::vector<TrackData_Obstacle> track_obstacleData,
                    std::vector<TrackData_Wall> track_wallData);

  void Fields(Engine::FieldVisitor& v) { BALTRIX_FIELD(v, StageDeployList); }
};

}  // namespace Baltrix
