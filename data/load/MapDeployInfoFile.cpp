#include "data/load/MapDeployInfoFile.h"

#include "data/load/DataLoadError.h"
#include "data/load/JsonAssetFile.h"

namespace Baltrix {

namespace {

std::string StagePath(std::size_t i) { return "/StageDeployList/" + std::to_string(i); }

void CheckBounds(const MapDeployInfo& info, const std::string& file) {
  for (std::size_t i = 0; i < info.StageDeployList.size(); ++i) {
    const StageData& stage = info.StageDeployList[i];
    if (stage.ObjectDeployList.empty())
      throw DataLoadError(file, StagePath(i) + "/ObjectDeployList", "a stage needs static pieces");
    StageData computed = stage;
    computed.SetMapSize();
    if (computed.MinMapSize_XZ != stage.MinMapSize_XZ || computed.MaxMapSize_XZ != stage.MaxMapSize_XZ)
      throw DataLoadError(file, StagePath(i),
                          "MinMapSize_XZ/MaxMapSize_XZ differ from the bounds of the static pieces");
  }
}

}  // namespace

MapDeployInfo ReadMapDeployInfo(std::string_view text, const std::string& file) {
  return ReadJsonAssetAs<MapDeployInfo>(text, file, MapDeployInfoVersion, CheckBounds);
}

MapDeployInfo LoadMapDeployInfo(const std::filesystem::path& file) {
  return LoadJsonAssetAs<MapDeployInfo>(file, MapDeployInfoVersion, CheckBounds);
}

std::string WriteMapDeployInfo(const MapDeployInfo& info) { return WriteJsonAssetOf(info, MapDeployInfoVersion); }

}  // namespace Baltrix
