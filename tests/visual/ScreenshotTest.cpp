// Offscreen pictures of every screen of the game and of a stage of each theme in play, compared
// loosely with the pictures in reference/, and the interface's letterbox and atlas uploads. A
// missing reference is written (from the picture taken) and the test fails, so that someone
// looks at it before committing it; BALTRIX_UPDATE_REFERENCES=1 writes them all again.
#include "ImageDifference.h"
#include "platform/input/InputService.h"
#include "platform/os/Clock.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/UIPass.h"
#include "platform/ui/Localization.h"
#include "platform/window/Window.h"
#include "tests/flow/ScreenTour.h"
#include "ui/UIManager.h"

#include <functional>

namespace Baltrix::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// Small raster differences stay far below these; a moved wall, a lost object or another palette
// do not.
constexpr double kMeanTolerance = 1.5, kWorstTolerance = 40;

class Screenshots : public ScreenTour {
 protected:
  void SetUp() override {
    try {
      Engine::WindowSettings settings;
      settings.offscreen = true;
      window_ = std::make_unique<Engine::Window>(settings);
      renderer_ = std::make_unique<Engine::GlRenderer>();
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no GL context can be made here: " << e.what();
    }
  }

  // The palette as the game's window picks it.
  int Theme() {
    return game().CurrentStageData ? static_cast<int>(game().CurrentStageData->THEMA) : game().SelectedThema;
  }

  Engine::Image ExpectLooksLike(const std::string& name) {
    renderer_->theme = Theme();
    Engine::Image shot = renderer_->Capture(world(), kWidth, kHeight);
    ExpectLooksLikeReference(shot, name);
    return shot;
  }

  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::GlRenderer> renderer_;
};

// Every screen as the player meets it, each opened the way the game opens it.
TEST_F(Screenshots, EveryScreen) {
  for (const Screen& c : EveryScreen()) {
    SCOPED_TRACE(c.name);
    NextWorld();
    StartAt();
    Steps(5);
    c.open();
    Steps(30);
    ExpectLooksLike(c.name);
  }
}

// The same screens in Korean (reference/ko-*.png): Hangul from the system's Korean font, the
// texts in their boxes.
TEST_F(Screenshots, EveryScreenInKorean) {
  for (const Screen& c : EveryScreen()) {
    SCOPED_TRACE(c.name);
    NextWorld();
    StartAt();
    ASSERT_TRUE(world().Service<Engine::Localization>().SetLanguage("ko"));
    Steps(5);
    c.open();
    Steps(30);
    ExpectLooksLike(std::string("ko-") + c.name);
  }
}

// The first stage of each chapter in play, a second into the round; the chapters must look
// different at a glance, not only to the comparison.
TEST_F(Screenshots, AStageOfEachTheme) {
  struct Case {
    const char* name;
    int stage;
  };
  std::vector<Engine::Image> shots;
  for (const Case c : {Case{"stage-blue", 0}, Case{"stage-green", 5}, Case{"stage-yellow", 10}, Case{"stage-red", 15}}) {
    SCOPED_TRACE(c.name);
    NextWorld();
    StartAt();
    Play(c.stage);
    Steps(60);
    shots.push_back(ExpectLooksLike(c.name));
  }
  for (std::size_t a = 0; a < shots.size(); ++a)
    for (std::size_t b = a + 1; b < shots.size(); ++b)
      EXPECT_GT(Compare(shots[a], shots[b]).meanBlock, 20) << "themes " << a << " and " << b << " look alike";
}

TEST_F(Screenshots, ALandscapeScreenHasBlackBarsBesideThePortraitLayout) {
  Start();
  Steps(5);
  world().Service<Engine::InputService>().screenSize = {960, 540};
  const Engine::Image shot = renderer_->Capture(world(), 960, 540);
  const auto isBlack = [&](int x, int y) {
    const std::uint8_t* p = shot.pixel(x, y);
    return p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255;
  };
  for (int y : {0, 270, 539}) {
    EXPECT_TRUE(isBlack(0, y) && isBlack(300, y) && isBlack(659, y) && isBlack(959, y)) << "row " << y;
    EXPECT_FALSE(isBlack(480, y)) << "row " << y;
  }
}

TEST_F(Screenshots, AtlasesGoUpOnceUntilTheyChange) {
  Start();
  Steps(5);
  Engine::UIPass pass;
  pass.Draw(world(), {540, 960});
  const int first = pass.uploads();
  EXPECT_GE(first, 2) << "the sprites and the font";
  Steps(30);
  pass.Draw(world(), {540, 960});
  EXPECT_EQ(pass.uploads(), first);
}

TEST(ImageDifference, SmallRasterDifferencesPassAndRealChangesDoNot) {
  Engine::Image base{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 100)};
  Engine::Image speckled = base;
  for (int i = 0; i < 30; ++i) speckled.rgba[static_cast<std::size_t>(i * 1301 % 40000)] = 255;  // stray pixels
  Engine::Image moved = base;
  for (int y = 40; y < 60; ++y)
    for (int x = 40; x < 60; ++x) moved.rgba[static_cast<std::size_t>((y * 100 + x) * 4)] = 250;  // a new object
  EXPECT_LE(Compare(base, speckled).worstBlock, kWorstTolerance);
  EXPECT_LE(Compare(base, speckled).meanBlock, kMeanTolerance);
  EXPECT_GT(Compare(base, moved).worstBlock, kWorstTolerance);
  EXPECT_FALSE(Compare(base, Engine::Image{50, 100, std::vector<std::uint8_t>(50 * 100 * 4)}).sameSize);
}

}  // namespace
}  // namespace Baltrix::testing
