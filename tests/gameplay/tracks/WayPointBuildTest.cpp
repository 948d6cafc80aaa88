#include "TrackWorld.h"

namespace Baltrix::testing {
namespace {

using Engine::Vector3;

// Segments start on a way-point, point at the next one and have half their distance as z scale,
// because the segment model spans two units along z.
TEST_F(TrackWorld, ThreeWayPointsGiveTwoMarkersAndTwoSegments) {
  auto& track = MakeTrack("Track_Laser", {2, 0, 1}, 90);
  const std::vector<Vector3> local{{0, 0, 0}, {0, 0, 4}, {3, 0, 4}};
  track.BuildWayPoints(local);

  ASSERT_EQ(track.WayPoints.size(), 3u);
  EXPECT_EQ(track.WayPoints[0], track.StartPoint);
  std::vector<Engine::Transform*> markers, segments;
  for (Engine::Transform* child : track.transform().children()) {
    if (child->gameObject().name == "TrackPoint") markers.push_back(child);
    if (child->gameObject().name == "TrackLine") segments.push_back(child);
  }
  ASSERT_EQ(markers.size(), 2u);
  ASSERT_EQ(segments.size(), 2u);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(track.WayPoints[k], markers[k - 1]);
    EXPECT_EQ(markers[k - 1]->localPosition(), local[k]);
  }
  const float lengths[] = {4, 3};
  for (int k = 0; k < 2; ++k) {
    const Engine::Transform& segment = *segments[k];
    EXPECT_EQ(segment.localPosition(), local[k]) << k;
    EXPECT_NEAR(segment.localScale().z, 0.5f * lengths[k], 1e-6f) << k;
    const Vector3 along = Engine::Normalized(track.WayPoints[k + 1]->position() - track.WayPoints[k]->position());
    EXPECT_NEAR(Engine::Distance(segment.forward(), along), 0, 1e-5f) << k;
    // Its far end, two scaled units along its z, lands on the next way-point.
    EXPECT_NEAR(Engine::Distance(segment.TransformPoint({0, 0, 2}), track.WayPoints[k + 1]->position()), 0, 1e-4f);
  }
}

TEST_F(TrackWorld, OneWayPointGivesNoMarkerAndNoSegment) {
  auto& track = MakeTrack("Track_Saw");
  const int before = track.transform().childCount();
  track.BuildWayPoints(std::vector<Vector3>{{0, 0, 0}});
  EXPECT_EQ(track.transform().childCount(), before);
  ASSERT_EQ(track.WayPoints.size(), 1u);
  EXPECT_EQ(track.WayPoints[0], track.StartPoint);
}

TEST_F(TrackWorld, ATrackTemplateWithoutItsMarkerTemplateIsAClearError) {
  auto& track = MakeTrack("Track_Saw");
  track.Template_TrackPoint.reset();
  EXPECT_THROW(track.BuildWayPoints(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}), std::logic_error);
}

}  // namespace
}  // namespace Baltrix::testing
