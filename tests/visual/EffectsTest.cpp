// What the renderer draws besides plain meshes, seen from above in a small scene: the hit flash,
// the charge bar, the laser beam, the aiming line, a bullet's trail and particles. Each is
// checked at pixels where it must show (and must not), and the whole picture against a reference.
#include "ImageDifference.h"
#include "OffscreenGl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/Camera.h"
#include "platform/render/LaserBeam.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/Ribbons.h"

namespace Baltrix::testing {
namespace {

using namespace Engine;

// The picture shows 10 units of ground each way, so one unit is 20 pixels.
constexpr int kSize = 200;

// An offscreen window and a world with one camera looking down. World x runs to the right of the
// picture and z runs up it, which At relies on.
class EffectsScene : public OffscreenGl {
 protected:
  void SetUp() override {
    OpenWindow(kSize, kSize);
    // Straight down from 10 above, the ground from -5 to 5 filling the picture.
    GameObject& cam = world.CreateGameObject("camera");
    cam.tag = Camera::MainCameraTag;
    cam.transform().SetPosition({0, 10, 0});
    cam.transform().SetEulerAngles({90, 0, 0});
    Camera& camera = cam.AddComponent<Camera>();
    camera.orthographic = true;
    // Half the height of the view: 5 gives 10 units, and the square picture makes the width the
    // same.
    camera.orthographicSize = 5;
  }

  GameObject& Cube(Vector3 at, Color color) {
    GameObject& go = CreatePrimitive(world, PrimitiveType::Cube);
    go.transform().SetPosition(at);
    go.GetComponent<MeshRenderer>()->material().color = color;
    return go;
  }
  // The pixel over a point of the ground (x, z), as drawn.
  static Vector3 At(const Bitmap& image, float x, float z) {
    // Pixel rows count from the top while z grows upwards, hence 5 - z. The point (-3, 3) becomes
    // pixel (40, 40). Both coordinates must stay inside the view, since x = 5 would already give
    // column 200, one past the last.
    const int px = static_cast<int>((x + 5) / 10 * kSize), py = static_cast<int>((5 - z) / 10 * kSize);
    const std::uint8_t* p = image.pixel(px, py);
    return {p[0], p[1], p[2]};
  }

  World world;
};

TEST_F(EffectsScene, FlashBarBeamLineTrailAndParticlesShowWhereTheyAre) {
  const Color grey{0.4f, 0.4f, 0.4f, 1};
  Cube({-3, 0, 3}, grey).GetComponent<MeshRenderer>()->material().SetFloat("_HitTime", 500);  // a fresh hit
  Cube({-1, 0, 3}, grey);                                                                       // no hit
  GameObject& bar = Cube({2, 0, 3}, {0.2f, 0.9f, 0.2f, 1});
  bar.transform().SetLocalScale({3, 1, 1});
  bar.GetComponent<MeshRenderer>()->material().SetTextureOffset(Material::MainTex, {0.1f, 0});  // 40% full

  GameObject& turret = world.CreateGameObject("turret");
  turret.transform().SetPosition({-4, 0.5f, 0});
  LaserBeam& beam = turret.AddComponent<LaserBeam>();
  beam.startPoint = {0, 0, 0};
  // Both points are local to the turret. Eight units along its own z become, after the quarter
  // turn, a beam from x = -4 to x = 4.
  beam.endPoint = {0, 0, 8};
  beam.width = 0.5f;
  turret.transform().SetEulerAngles({0, 90, 0});  // the beam turns with its head: along +x

  LineRenderer& line = world.CreateGameObject("aim").AddComponent<LineRenderer>();
  line.SetPositions(std::vector<Vector3>{{0, 1, -4}, {0, 1, -1}});
  line.startWidth = line.endWidth = 0.3f;
  line.startColor = line.endColor = {0, 0.5f, 1, 1};

  GameObject& bullet = world.CreateGameObject("bullet");
  TrailRenderer& trail = bullet.AddComponent<TrailRenderer>();
  trail.startWidth = trail.endWidth = 0.4f;
  trail.startColor = trail.endColor = {1, 1, 0, 1};
  for (float x = 1; x <= 4; x += 0.5f) {
    // The bullet moves before each step so that the trail sees a row of positions along x from 1
    // to 4 instead of a single jump.
    bullet.transform().SetPosition({x, 1, -3});
    world.Step(1.0f / 60);
  }

  GameObject& burst = world.CreateGameObject("burst");
  burst.transform().SetPosition({3, 1, 0.5f});
  world.Step(1.0f / 60);
  burst.AddComponent<ParticleEffect>().Play();
  // Time for the burst to put out particles before the picture is taken.
  world.Step(0.1f);

  const Bitmap shot = renderer->Capture(world, kSize, kSize);
  // Saved before the checks, so a failing run still leaves its picture to look at.
  WritePng(shot, std::filesystem::temp_directory_path() / "baltrix-visual-effects.png");

  // The two cubes share colour and height and differ in the hit value, so the change in brightness
  // comes from the flash.
  const Vector3 flashed = At(shot, -3, 3), plain = At(shot, -1, 3);
  EXPECT_GT(flashed.x, plain.x + 80) << "a fresh hit flashes the cube towards white";
  // The bar is 3 wide around x = 2, so it spans 0.5 to 3.5. At 40% the lit part ends at 0.5 + 1.2
  // = 1.7, with one sample on either side of that.
  const Vector3 full = At(shot, 1, 3), empty = At(shot, 3.2f, 3);
  EXPECT_GT(full.y, empty.y * 2) << "the charge bar is lit on its full side only";
  const Vector3 laser = At(shot, 0, 0);
  EXPECT_GT(laser.x, 200) << "the beam crosses the middle, turned with its head";
  // The beam starts at x = -4, so this point is 0.8 behind it.
  EXPECT_LT(At(shot, -4.8f, 0).x, 150) << "nothing behind the beam's start";
  const Vector3 aim = At(shot, 0, -2.5f);
  EXPECT_GT(aim.z, aim.x + 100) << "the aiming line is blue";
  const Vector3 streak = At(shot, 2, -3);
  EXPECT_GT(streak.x, 180);
  EXPECT_GT(streak.y, 180);
  // Yellow is strong red and green with little blue; low blue tells the trail from a merely bright
  // surface.
  EXPECT_LT(streak.z, 100) << "the trail lies along the bullet's path";

  bool sparks = false;
  for (float x = 2; x <= 4; x += 0.1f)
    for (float z = -0.5f; z <= 1.5f; z += 0.1f) sparks |= At(shot, x, z).x > 200 && At(shot, x, z).z < 150;
  EXPECT_TRUE(sparks) << "a playing burst shows particles around it";

  const auto reference = std::filesystem::path(BALTRIX_VISUAL_REFERENCES) / "effects.png";
  if (!std::filesystem::exists(reference)) {
    WritePng(shot, reference);
    // Ends the test here, because comparing the picture with the copy just written would pass and
    // prove nothing.
    FAIL() << "reference " << reference << " written: look at it, then commit it";
  }
  const ImageDifference d = Compare(shot, ReadPng(reference));
  // The mean catches a change spread over the whole picture. The worst block catches a small
  // effect gone missing, which would hardly move the mean.
  EXPECT_TRUE(d.sameSize && d.meanBlock <= 1.5 && d.worstBlock <= 40) << d.Describe();
}

TEST(Ribbons, AStripRunsItsWidthAndColourAndSkipsWhatCannotBeDrawn) {
  // The strips are built to face this point, so the eye straight above fixes which way their width
  // runs.
  Ribbons ribbons({0, 10, 0});  // the camera above: strips lie flat
  ribbons.AddStrip({{0, 0, 0}, {0, 0, 0}}, 1, 1, {}, {});  // one point twice: no length
  ribbons.AddStrip({{0, 0, 0}}, 1, 1, {}, {});
  EXPECT_TRUE(ribbons.vertices().empty());
  // Width shrinks from 2 to 0 and the colour goes from opaque red to clear blue, so each end can
  // be told apart.
  ribbons.AddStrip({{0, 0, 0}, {0, 0, 4}}, 2, 0, {1, 0, 0, 1}, {0, 0, 1, 0});
  const auto& v = ribbons.vertices();
  // One segment is two triangles of three vertices, with shared corners repeated.
  ASSERT_EQ(v.size(), 6u);
  float widthAtStart = 0, widthAtEnd = 0;
  for (const ColorVertex& p : v) {
    EXPECT_FLOAT_EQ(p.position.y, 0);
    // The strip is centred on x = 0, so a vertex lies half the width away from it.
    if (p.position.z == 0) widthAtStart = std::max(widthAtStart, std::abs(p.position.x) * 2);
    else widthAtEnd = std::max(widthAtEnd, std::abs(p.position.x) * 2);
    EXPECT_EQ(p.color.r, p.position.z == 0 ? 1.0f : 0.0f);
  }
  EXPECT_FLOAT_EQ(widthAtStart, 2);
  EXPECT_FLOAT_EQ(widthAtEnd, 0);
  // Drops the vertices of the first strip, which would otherwise be added to the count below.
  ribbons.Clear();
  // Three points make two segments, and closing the loop adds one from the last point to the
  // first: 3 * 6 = 18 vertices.
  ribbons.AddStrip({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 1, 1, {}, {}, true);
  EXPECT_EQ(ribbons.vertices().size(), 18u) << "a loop closes with a third segment";
}

}  // namespace
}  // namespace Baltrix::testing
