#pragma once
// Turns stage sources into the layout asset through the data layer's authoring operations: each
// piece by its OnSetData form, each stage by SetStageData, then its bounds by SetMapSize. Stage s
// is the s-th source file in name order. Faults throw LevelError naming file, line and column.
#include "data/stages/MapDeployInfo.h"
#include "tools/level/StageSource.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Baltrix::Levels {

void CompileStage(const StageSource& source, std::int32_t stage, MapDeployInfo& info);
// The stage sources of a folder (*.txt), in name order.
std::vector<std::filesystem::path> StageSourceFiles(const std::filesystem::path& dir);
MapDeployInfo CompileStageFiles(const std::vector<std::filesystem::path>& files);

}  // namespace Baltrix::Levels
