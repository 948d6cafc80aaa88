// Offscreen pictures of every screen of the game and of a stage of each theme in play, compared
// loosely with the pictures in reference/, and the interface's letterbox and atlas uploads. A
// missing reference is written (from the picture taken) and the test fails, so that someone
// looks at it before committing it; BALTRIX_UPDATE_REFERENCES=1 writes them all again.
#include "ImageDifference.h"
#include "platform/input/InputService.h"
#include "platform/os/Clock.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/Text.h"
#include "platform/render/gl/UIPass.h"
#include "platform/ui/Localization.h"
#include "platform/window/Window.h"
#include "tests/flow/ScreenTour.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Baltrix::testing {
namespace {

using Engine::Vector3;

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

  Engine::Picture ExpectLooksLike(const std::string& name) {
    Engine::Picture shot = renderer_->Capture(world(), kWidth, kHeight);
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
  std::vector<Engine::Picture> shots;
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

// Each kind of piece in a round, the ball in flight: a stage of each theme with the pieces it
// holds, and a saw standing still (every shipped saw rides a track) put on the first.
TEST_F(Screenshots, EveryPieceWithTheBallInFlight) {
  struct Case {
    const char* name;
    int stage;
    Vector3 aim;
    int frames;
  };
  for (const Case c : {Case{"pieces-blue", 24, {0.3f, 0, 1}, 20}, Case{"pieces-green", 29, {-0.2f, 0, 1}, 20},
                       Case{"pieces-yellow", 31, {0.4f, 0, 1}, 15}, Case{"pieces-red", 19, {-0.3f, 0, 1}, 15}}) {
    SCOPED_TRACE(c.name);
    NextWorld();
    StartAt();
    Play(c.stage);
    Steps(10);
    if (c.stage == 24)
      PoolManager::Instance()->GetPooledObstacle(world().Service<Engine::TemplateLibrary>().Find("Saw"),
                                                 game().StartPosition + Vector3{2, -0.65f, 2});
    ball().OnStartMove(c.aim);
    Steps(c.frames);
    ExpectLooksLike(c.name);
  }
}

// Each event's feedback on the first blue stage, a few frames after it: the ball bouncing off a
// wall, a wall breaking, a turret blowing up, gold picked up, the ball dying, the goal reached,
// and the ball boosted with its shield up.
TEST_F(Screenshots, EveryEventsFeedback) {
  struct Case {
    const char* name;
    std::function<void()> happen;
    int frames;
  };
  const auto effect = [this](Engine::Ref<Engine::GameObject> TableManager::*which) {
    PoolManager::Instance()->PlayPooledEffect((tables().*which).get(), game().StartPosition + Vector3{0, 0, 3});
  };
  const std::vector<Case> cases{
      {"fx-bounce", [this] {
         ball().OnStartMove({1, 0, 0.2f});
         for (int i = 0; i < 120 && ball().PreviousDirection == Vector3{}; ++i) Steps(1);
       }, 4},
      {"fx-wall-break", [&] { effect(&TableManager::Template_WallBreakEffect); }, 8},
      {"fx-explosion", [&] { effect(&TableManager::Template_TurretExplosionEffect); }, 8},
      {"fx-gold", [&] { effect(&TableManager::Template_GoldExplosion); }, 8},
      {"fx-death", [this] {
         ball().OnStartMove({0, 0, 1});
         ball().PowerModeAccumTime = 2;  // past the power mode of the first launch
         Steps(3);
         ball().OnPlayerTakeDamaged();
       }, 8},
      {"fx-goal", [this] {
         ball().Effect_Finish->gameObject().SetActive(true);
         ball().Effect_Finish->Play();
       }, 10},
      {"fx-boost-shield", [this] {
         ball().OnStartMove({0.2f, 0, 1});
         Steps(10);
         ball().Effect_Booster->SetActive(true);
         ball().Effect_Shield->gameObject().SetActive(true);
         ball().Effect_Shield->Play();
       }, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextWorld();
    StartAt();
    Play(0);
    Steps(10);
    c.happen();
    Steps(c.frames);
    ExpectLooksLike(c.name);
  }
}

// The aiming line while the finger drags on a stage with breakable walls and turrets: dotted,
// stopping at the first piece it meets and again where its reflection meets the next.
TEST_F(Screenshots, TheAimingLineStopsAtWhatTheBallWouldMeet) {
  StartAt();
  Play(27);
  Steps(10);
  auto& input = world().Service<Engine::InputService>();
  input.screenSize = {kWidth, kHeight};
  input.PointerDown(0, {270, 300});
  Steps(1);
  input.PointerMove(0, {300, 380});
  Steps(3);
  ExpectLooksLike("aim-line");
  input.PointerUp(0, {270, 300});
  Steps(1);
}

// The whole arena in a window far taller than the layout: the view keeps the arena's width.
TEST_F(Screenshots, ATallWindowShowsTheWholeArena) {
  StartAt();
  Play(4);
  Steps(30);
  world().Service<Engine::InputService>().screenSize = {400, 1200};
  const Engine::Picture shot = renderer_->Capture(world(), 400, 1200);
  ExpectLooksLikeReference(shot, "tall-window");
}

// Relative luminance of a picture's colour (sRGB, 0..255), as contrast ratios use it.
double Luminance(const double rgb[3]) {
  double l[3];
  for (int c = 0; c < 3; ++c) {
    const double v = rgb[c] / 255;
    l[c] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  }
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

// The title's logo and labels, and the play screen's, against what is drawn behind them on each
// theme: the picture taken twice, with and without the labels, gives each label's glyph pixels
// (where the two differ most) and its background (the picture without it), whose contrast must
// reach 3:1, the floor for large text.
TEST_F(Screenshots, TheLogoAndEveryLabelStandOutOnEveryTheme) {
  for (const bool playing : {false, true})
    for (int theme = 0; theme < 4; ++theme) {
      SCOPED_TRACE(std::string(playing ? "play" : "title") + " theme " + std::to_string(theme));
      NextWorld();
      StartAt();
      Steps(5);
      for (int i = 0; i < theme; ++i) ui().OnClickNextThema(false);
      if (playing) Play(theme * 5);
      Steps(40);
      const Engine::Picture with = renderer_->Capture(world(), kWidth, kHeight);
      std::vector<Engine::Text*> labels;
      for (Engine::Text* t : world().FindObjectsOfType<Engine::Text>())
        if (t->isActiveAndEnabled() && !t->text.empty()) labels.push_back(t);
      ASSERT_FALSE(labels.empty());
      for (Engine::Text* t : labels) t->SetEnabled(false);
      const Engine::Picture without = renderer_->Capture(world(), kWidth, kHeight);
      for (Engine::Text* t : labels) t->SetEnabled(true);
      int checked = 0;
      for (const Engine::Text* t : labels) {
        // Screen pixels to the picture's.
        const Engine::Vector2 scale = Engine::Vector2{kWidth, kHeight} / world().Service<Engine::InputService>().screenSize;
        Engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const Engine::Vector2 c : t->rectTransform().GetWorldCorners()) {
          lo = glm::min(lo, c * scale);
          hi = glm::max(hi, c * scale);
        }
        const auto clampX = [](float x) { return std::clamp(static_cast<int>(x), 0, kWidth - 1); };
        const auto clampY = [](float y) { return std::clamp(static_cast<int>(kHeight - y), 0, kHeight - 1); };
        double most = 0;
        const auto diff = [&](int x, int y) {
          double d = 0;
          for (int c = 0; c < 3; ++c) d += std::abs(with.pixel(x, y)[c] - without.pixel(x, y)[c]);
          return d;
        };
        for (int y = clampY(hi.y); y <= clampY(lo.y); ++y)
          for (int x = clampX(lo.x); x <= clampX(hi.x); ++x) most = std::max(most, diff(x, y));
        if (most < 30) continue;  // drawn over by something else (a dimmed screen behind a panel)
        double glyph[3] = {0, 0, 0}, back[3] = {0, 0, 0};
        int glyphs = 0, backs = 0;
        for (int y = clampY(hi.y); y <= clampY(lo.y); ++y)
          for (int x = clampX(lo.x); x <= clampX(hi.x); ++x) {
            const bool isGlyph = diff(x, y) > most * 0.6;
            for (int c = 0; c < 3; ++c) (isGlyph ? glyph : back)[c] += (isGlyph ? with : without).pixel(x, y)[c];
            ++(isGlyph ? glyphs : backs);
          }
        for (int c = 0; c < 3; ++c) {
          glyph[c] /= std::max(glyphs, 1);
          back[c] /= std::max(backs, 1);
        }
        const double a = Luminance(glyph), b = Luminance(back);
        const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        EXPECT_GE(contrast, 3.0) << "\"" << t->text << "\" on " << t->gameObject().name;
        ++checked;
      }
      EXPECT_GE(checked, playing ? 3 : 6) << "labels measured";
    }
}

TEST_F(Screenshots, ALandscapeScreenHasBlackBarsBesideThePortraitLayout) {
  Start();
  Steps(5);
  world().Service<Engine::InputService>().screenSize = {960, 540};
  const Engine::Picture shot = renderer_->Capture(world(), 960, 540);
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
  Engine::Picture base{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 100)};
  Engine::Picture speckled = base;
  for (int i = 0; i < 30; ++i) speckled.rgba[static_cast<std::size_t>(i * 1301 % 40000)] = 255;  // stray pixels
  Engine::Picture moved = base;
  for (int y = 40; y < 60; ++y)
    for (int x = 40; x < 60; ++x) moved.rgba[static_cast<std::size_t>((y * 100 + x) * 4)] = 250;  // a new object
  EXPECT_LE(Compare(base, speckled).worstBlock, kWorstTolerance);
  EXPECT_LE(Compare(base, speckled).meanBlock, kMeanTolerance);
  EXPECT_GT(Compare(base, moved).worstBlock, kWorstTolerance);
  EXPECT_FALSE(Compare(base, Engine::Picture{50, 100, std::vector<std::uint8_t>(50 * 100 * 4)}).sameSize);
}

}  // namespace
}  // namespace Baltrix::testing
