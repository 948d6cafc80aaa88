/*
 * Moves track objects through a world stepped at 1/32 s and checks where their movers turn, stop
 * or fail to start. A test makes a track, adds a table row for its speed and mode, and lets Play
 * build the way-points and start the mover; Steps then advances the frames. Way-points are given
 * local to the track, while mover positions are read in world space. The wall tests set a chain of
 * pieces before Play, because the chain's length decides where the second way-point ends up.
 */
#include "TrackWorld.h"

#include <algorithm>
#include <ostream>

namespace Baltrix::testing {
namespace {

using Engine::Vector3;

// An L-shaped track with legs of 3.3 and 2.05 units. At 0.0625 units a frame they take 52.8 and
// 32.8 steps, so the mover reaches each corner in the middle of a step and the turning code has to
// deal with the remainder.
constexpr Vector3 A{0, 0, 0};
constexpr Vector3 B{3.3f, 0, 0};
constexpr Vector3 C{3.3f, 0, 2.05f};

struct Route {
  const char* name;
  bool restart;
  std::vector<Vector3> wayPoints;
  // Indices of the way-points reached, in order.
  std::vector<int> reached;
};

// GoogleTest finds this by argument-dependent lookup and prints the route's name instead of its
// raw bytes when a case fails.
void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

class TrackMoveTest : public TrackWorld, public ::testing::WithParamInterface<Route> {};

// Each arrival leaves the mover exactly one step past the point it turned at (the way-point, or
// the start point after a loop's jump), and it never leaves the drawn track.
TEST_P(TrackMoveTest, VisitsTheWayPointsInOrderAndStopsExactlyOnEach) {
  const Route& route = GetParam();
  const float speed = 2;
  const float step = speed * TrackFrame;
  const Vector3 origin{10, 0, -4};
  auto& track = MakeTrack("Track_Saw", origin);
  Play(track, AddTrack(speed, route.restart), route.wayPoints);
  Engine::Transform& mover = *track.MoveTarget;
  ASSERT_EQ(mover.position(), origin);

  std::vector<int> reached;
  // The longest route covers 18.1 units, about 290 frames, so 400 leaves room. A mover that gets
  // stuck ends the loop with a short list, which the final comparison reports.
  for (int frame = 0; frame < 400 && reached.size() < route.reached.size(); ++frame) {
    // Read before the step: an arrival moves WayPointIndex on, so the old value is the way-point
    // just reached.
    const int heading = track.WayPointIndex;
    Steps(1);
    const Vector3 local = mover.position() - origin;
    // Both legs run along an axis from the origin, so a box test bounds the track; the slack only
    // absorbs float rounding.
    EXPECT_TRUE(local.x >= -1e-4f && local.x <= B.x + 1e-4f && local.z >= -1e-4f && local.z <= C.z + 1e-4f)
        << "frame " << frame << " at " << local.x << ", " << local.z;
    if (track.WayPointIndex == heading) continue;
    reached.push_back(heading);
    // In restart mode, reaching the last way-point (index 2 of three) puts the mover back on
    // way-point 0, so its next step is measured from there.
    const bool jumped = route.restart && heading == static_cast<int>(route.wayPoints.size()) - 1;
    const Vector3 turn = origin + (jumped ? route.wayPoints[0] : route.wayPoints[heading]);
    // Direction already points along the new leg here. After B on the way to C, the mover stands
    // at B plus 0.0625 along z.
    EXPECT_NEAR(Engine::Distance(mover.position(), turn + track.Direction * step), 0, 1e-4f)
        << "arrival " << reached.size();
  }
  EXPECT_EQ(reached, route.reached);
}

// To and fro, the index runs back down through 0. In a loop 0 is never a heading, because the jump
// lands on it and the mover heads for 1 at once.
INSTANTIATE_TEST_SUITE_P(
    Routes, TrackMoveTest,
    ::testing::Values(Route{"ToAndFroThreePoints", false, {A, B, C}, {1, 2, 1, 0, 1, 2, 1}},
                      Route{"ToAndFroTwoPoints", false, {A, B}, {1, 0, 1, 0}},
                      Route{"LoopThreePoints", true, {A, B, C}, {1, 2, 1, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackWorld, AMoverFasterThanALegPerFrameStillTurnsOnEveryWayPoint) {
  const float step = 200 * TrackFrame;  // 6.25 units a frame, longer than either leg
  auto& track = MakeTrack("Track_Saw");
  Play(track, AddTrack(200, false), {A, B, C});
  // One arrival a frame, even though a step is longer than the leg: the remainder is not carried
  // over a second corner.
  const std::vector<Vector3> expected{B, C, B, A, B};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Steps(1);
    // The mover ends the frame a whole step beyond its turning point, off the drawn track, so
    // going back along the new direction gives the point itself. The first frame ends at B plus
    // 6.25 along z and yields B.
    const Vector3 turn = track.MoveTarget->position() - track.Direction * step;
    EXPECT_NEAR(Engine::Distance(turn, expected[i]), 0, 1e-4f) << "frame " << i;
  }
}

TEST_F(TrackWorld, ATrackWithOnlyItsStartPointNeverMoves) {
  auto& track = MakeTrack("Track_Saw", {1, 0, 2});
  Play(track, AddTrack(3, false), {A});
  ASSERT_EQ(track.WayPoints.size(), 1u);
  // Placed away from the start point, so that a snap back to the start would show as well as a
  // movement.
  track.MoveTarget->SetPosition({5, 0, 5});
  Steps(10);
  EXPECT_FALSE(track.MoveSwitch);
  EXPECT_EQ(track.MoveTarget->position(), Vector3(5, 0, 5));
  track.MoveSwitch = true;  // switched on from the console: still nowhere to go
  Steps(3);
  EXPECT_EQ(track.MoveTarget->position(), Vector3(5, 0, 5));
}

TEST_F(TrackWorld, ATrackNumberOutsideTheTableIsAClearError) {
  AddTrack(3, false);
  // Rows are numbered from 1 and only row 1 exists, so 0 and 2 are the numbers just outside on
  // either side. The switch must stay off after the throw, or the next frame would move a mover
  // that has no row.
  for (int number : {0, 2}) {
    auto& track = MakeTrack("Track_Saw");
    track.TrackIndex = number;
    track.BuildWayPoints(std::vector<Vector3>{A, B});
    EXPECT_THROW(track.OnTrackMovePlay(), std::out_of_range) << number;
    EXPECT_FALSE(track.MoveSwitch);
  }
}

// One wall chain and its effect: each piece takes two units off the leg to the second way-point,
// and the result stops at the start point.
struct PullBack {
  const char* name;
  const char* trackName;
  int pieces;
  std::vector<Vector3> wayPoints;
  // Where the second way-point ends up, and the farthest the mover gets from the start.
  Vector3 second;
  float reach;
};

void PrintTo(const PullBack& c, std::ostream* os) { *os << c.name; }

class WallPullBackTest : public TrackWorld, public ::testing::WithParamInterface<PullBack> {};

TEST_P(WallPullBackTest, TheSecondWayPointComesBackByTheChainLength) {
  const PullBack& c = GetParam();
  auto& track = MakeTrack<TrackController_Wall>(c.trackName);
  const int row = AddTrack(4, false);
  // An earlier chain destroyed in the same frame is no longer part of the chain.
  track.OnWallSetting(row, 5, &wallTemplate());
  track.OnWallSetting(row, c.pieces, &wallTemplate());
  Play(track, row, c.wayPoints);
  ASSERT_EQ(track.WayPointList.size(), c.wayPoints.size());
  EXPECT_NEAR(Engine::Distance(track.WayPointList[1], c.second), 0, 1e-5f);
  // Only the second way-point is pulled back; later ones keep their places, which changes the
  // direction of the leg that follows.
  for (std::size_t k = 2; k < c.wayPoints.size(); ++k) EXPECT_EQ(track.WayPointList[k], c.wayPoints[k]);

  float reach = 0;
  // At 0.125 units a frame this covers 25 units, enough to reach the far end of each case.
  for (int frame = 0; frame < 200; ++frame) {
    Steps(1);
    reach = std::max(reach, Engine::Distance(track.MoveTarget->position(), c.wayPoints[0]));
  }
  // The mover turns on its last way-point and steps back within the same frame.
  EXPECT_LE(reach, c.reach + 1e-4f);
  // The turn falls within a frame, so the farthest position seen can be up to one step, 0.125
  // units, short of the way-point.
  EXPECT_GE(reach, c.reach - 4 * TrackFrame - 1e-4f);
}

// Three pieces take 6 from 10 and leave 4; six would take 12, so the way-point stops at A. One
// piece moves (0, 0, 5) to (0, 0, 3), and the reach is then the distance to (4, 0, 5), the root of
// 41. The last case uses the same controller under another track name and keeps its way-point.
INSTANTIATE_TEST_SUITE_P(
    Chains, WallPullBackTest,
    ::testing::Values(
        PullBack{"ThreePiecesOnTenUnits", "Track_Wall", 3, {A, {10, 0, 0}}, {4, 0, 0}, 4},
        PullBack{"SixPiecesOnTenUnits", "Track_Wall", 6, {A, {10, 0, 0}}, A, 0},
        PullBack{"SevenPiecesOnTenUnits", "Track_DeadWall", 7, {A, {10, 0, 0}}, A, 0},
        PullBack{"OnlyTheSecondOfThree", "Track_Wall", 1, {A, {0, 0, 5}, {4, 0, 5}}, {0, 0, 3}, 6.40312f},
        PullBack{"NotAWallTrack", "Track_Saw", 3, {A, {10, 0, 0}}, {10, 0, 0}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackWorld, WallPiecesStandTwoUnitsApartTurnedHalfRoundAndReplaceTheOldOnes) {
  auto& track = MakeTrack<TrackController_Wall>("Track_Wall", {0, 0, 0}, 90);
  // No table row has been added, so setting a chain must work before its row exists.
  track.OnWallSetting(1, 4, &wallTemplate());
  track.OnWallSetting(2, 3, &wallTemplate());
  Steps(1);  // the first chain goes at the end of the frame
  EXPECT_EQ(track.TrackIndex, 2);
  EXPECT_EQ(track.WallCount, 3);
  const Engine::Transform& mover = *track.MoveTarget;
  ASSERT_EQ(mover.childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const Engine::Transform& piece = *mover.GetChild(i);
    EXPECT_EQ(piece.gameObject().name, "MoveWall");
    // Places are local to the mover, at z 0, 2 and 4, so the track's yaw of 90 does not show in
    // them.
    EXPECT_EQ(piece.localPosition(), Vector3(0, 0, 2.0f * i));
    EXPECT_NEAR(piece.localEulerAngles().y, 180, 1e-3f);
  }
  EXPECT_THROW(track.OnWallSetting(1, 2, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Baltrix::testing
