/*
 * Joins the generic JSON asset functions with the layout's format version and its own rules. Both
 * ways in hand over CheckLayouts, which runs once the strict parse has filled the asset, so a
 * caller gets a layout back only if every rule held. The first broken rule ends the check with a
 * DataLoadError carrying the JSON path of the record. Writing applies no rules and stores the
 * bounds as they stand.
 */
#include "data/load/MapDeployInfoFile.h"

#include "data/load/DataLoadError.h"
#include "data/load/JsonAssetFile.h"

namespace Baltrix {

namespace {

// The number is the list position from 0, so the stage that authoring calls number 3 is reported
// as /StageDeployList/2.
std::string StagePath(std::size_t i) { return "/StageDeployList/" + std::to_string(i); }

template <class Record>
void CheckNames(const std::vector<Record>& records, const std::string& file, const std::string& path) {
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].Name.empty())
      throw DataLoadError(file, path + "/" + std::to_string(i) + "/Name", "names no template");
}

template <class Track>
void CheckTracks(const std::vector<Track>& tracks, const std::string& file, const std::string& path) {
  // Names of the whole list come first, so an empty name in record 5 is reported ahead of a bad
  // TrackIndex in record 0.
  CheckNames(tracks, file, path);
  for (std::size_t i = 0; i < tracks.size(); ++i)
    if (tracks[i].TrackIndex < 1)
      throw DataLoadError(file, path + "/" + std::to_string(i) + "/TrackIndex",
                          "counts from 1 (a track row's position plus one)");
}

// Every piece names a template, tracks name a track row, and the stored bounds are those of the
// static pieces (the ball is put back on the start point when it leaves them).
void CheckLayouts(const MapDeployInfo& info, const std::string& file) {
  for (std::size_t i = 0; i < info.StageDeployList.size(); ++i) {
    const StageData& stage = info.StageDeployList[i];
    const std::string path = StagePath(i);
    CheckNames(stage.ObjectDeployList, file, path + "/ObjectDeployList");
    CheckNames(stage.ObstacleDeployList, file, path + "/ObstacleDeployList");
    CheckTracks(stage.TrackObstacle_DeployList, file, path + "/TrackObstacle_DeployList");
    CheckTracks(stage.TrackWall_DeployList, file, path + "/TrackWall_DeployList");
    if (stage.ObjectDeployList.empty())
      throw DataLoadError(file, path + "/ObjectDeployList", "a stage needs static pieces");
    // SetMapSize overwrites the bounds, so it runs on a copy: the asset is const here and its
    // stored bounds are the other side of the comparison. The emptiness test above ensures there
    // are static pieces to compute from.
    StageData computed = stage;
    computed.SetMapSize();
    if (computed.MinMapSize_XZ != stage.MinMapSize_XZ || computed.MaxMapSize_XZ != stage.MaxMapSize_XZ)
      throw DataLoadError(file, path, "MinMapSize_XZ/MaxMapSize_XZ differ from the bounds of the static pieces");
  }
}

}  // namespace

MapDeployInfo ReadMapDeployInfo(std::string_view text, const std::string& file) {
  return ReadJsonAssetAs<MapDeployInfo>(text, file, MapDeployInfoVersion, CheckLayouts);
}

MapDeployInfo LoadMapDeployInfo(const std::filesystem::path& file) {
  return LoadJsonAssetAs<MapDeployInfo>(file, MapDeployInfoVersion, CheckLayouts);
}

std::string WriteMapDeployInfo(const MapDeployInfo& info) { return WriteJsonAssetOf(info, MapDeployInfoVersion); }

}  // namespace Baltrix
