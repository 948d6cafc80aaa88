/*
 * Copies a track template under the stage root, sets up what the track carries, then builds its
 * way-points and starts the mover. The order matters: the copy is placed and turned before its
 * markers are laid in its own space, and a wall chain hangs before OnTrackMovePlay counts it.
 * WallTemplateFor stands apart and only picks the wall for a track name and theme.
 */
#include "gameplay/tracks/TrackDeploy.h"

#include "data/tables/TableManager.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/tracks/TrackController_Obstacle.h"
#include "gameplay/tracks/TrackController_Wall.h"
#include "platform/scene/Instantiate.h"

#include <stdexcept>
#include <string>

namespace Baltrix {

namespace {

template <class Track>
Track& Place(const TrackPlacement& data, const Engine::GameObject& trackTemplate, Engine::Transform& root) {
  Engine::GameObject& go = Engine::Instantiate(trackTemplate, &root);
  go.transform().SetLocalPosition(data.Position);
  // The position is relative to root, but the angles are not, unlike those of the wall pieces,
  // which use SetLocalEulerAngles.
  go.transform().SetEulerAngles(data.EulerAngles);
  // OnTrackMovePlay searches this name for "Wall" to decide whether to pull the second way-point
  // back, so it must be set before StartMoving.
  go.name = data.Name;
  Track* track = go.GetComponent<Track>();
  if (!track)
    throw std::runtime_error("the template \"" + data.Name + "\" carries no " + std::string(Track::StaticClassName));
  return *track;
}

// OnTrackMovePlay copies the positions of the markers that BuildWayPoints creates, so the two
// calls cannot change places.
void StartMoving(TrackController& track, const TrackPlacement& data) {
  track.BuildWayPoints(data.LocalPos_WayPoints);
  track.OnTrackMovePlay();
}

}  // namespace

TrackController_Obstacle& DeployObstacleTrack(const TrackData_Obstacle& data, const Engine::GameObject& trackTemplate,
                                              Engine::Transform& root) {
  auto& track = Place<TrackController_Obstacle>(data, trackTemplate, root);
  track.TrackIndex = data.TrackIndex;
  if (!track.ObstacleCtrl) throw std::runtime_error("the track template \"" + data.Name + "\" carries no obstacle");
  // Index goes in ahead of OnPlayAndInit, so that the call finds it already set.
  track.ObstacleCtrl->Index = data.ObstacleIndex;
  track.ObstacleCtrl->OnPlayAndInit();
  StartMoving(track, data);
  return track;
}

TrackController_Wall& DeployWallTrack(const TrackData_Wall& data, const Engine::GameObject& trackTemplate,
                                      const Engine::GameObject& wallTemplate, Engine::Transform& root) {
  auto& track = Place<TrackController_Wall>(data, trackTemplate, root);
  // This also stores TrackIndex, which OnTrackMovePlay needs to find the track's row.
  track.OnWallSetting(data.TrackIndex, data.WallCount, &wallTemplate);
  StartMoving(track, data);
  return track;
}

const Engine::GameObject& WallTemplateFor(const TableManager& tables, std::string_view trackName, std::int32_t thema) {
  if (trackName == "Track_Wall") {
    const auto& walls = tables.Template_MoveWalls;
    // The sign is tested before the cast, because -1 would become a huge std::size_t. An empty
    // slot counts as missing.
    if (thema < 0 || static_cast<std::size_t>(thema) >= walls.size() || !walls[thema])
      throw std::runtime_error("no moving wall for theme " + std::to_string(thema) + " in Template_MoveWalls (" +
                               std::to_string(walls.size()) + " entries)");
    return *walls[thema];
  }
  const auto& objects = tables.Template_Objects;
  if (objects.size() <= OtherWallTemplatePosition || !objects[OtherWallTemplatePosition])
    throw std::runtime_error("the track \"" + std::string(trackName) + "\" needs Template_Objects[" +
                             std::to_string(OtherWallTemplatePosition) + "] (" + std::to_string(objects.size()) +
                             " entries)");
  return *objects[OtherWallTemplatePosition];
}

}  // namespace Baltrix
