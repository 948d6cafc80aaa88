/*
 * Drives a real offscreen window with hand-made SDL events and checks what reaches the other side:
 * pointer calls and application events noted by a component in a World, the redraw flag, the back
 * callback and the end of the frame loop. A test pushes events, lets Poll drain the SDL queue, and
 * then reads the results. Pointer calls are read after one world step, while focus, pause and back
 * are read straight after Poll. The SDL queue belongs to the process, not to a window, so the
 * fixture empties it before each test body.
 */
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/Window.h"
#include "platform/window/WindowEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <link.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Turns each callback into a short string such as "down-1" (kind, then pointer id), so comparing
// one vector checks kinds, ids and order together. Only pointer calls add to `at`; its indexes
// match those of `seen` as long as no focus or pause entry comes between.
class Probe : public Component, public PointerHandler {
  BALTRIX_COMPONENT(WindowProbe)
 public:
  std::vector<std::string> seen;
  std::vector<Vector2> at;
  int updates = 0;
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  // Joins the input service on enable and leaves it on disable, so the service keeps no reference
  // to a probe that is disabled.
  void OnEnable() override { world().Service<InputService>().AddHandler(*this, *this); }
  void OnDisable() override { world().Service<InputService>().RemoveHandler(*this); }
  void OnApplicationFocus(bool has) override { seen.push_back(has ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void Update() override { ++updates; }

 private:
  void Note(const char* what, const PointerEvent& e) {
    seen.push_back(std::string(what) + std::to_string(e.pointerId));
    at.push_back(e.position);
  }
};

// An offscreen window of the default size; tests skip only where no GL context can be made.
class OffscreenWindow : public ::testing::Test {
 protected:
  // Only a WindowError skips; another exception fails the test. The skip returns from here with
  // `events` and `probe` still null, and GoogleTest then leaves out the test body but still runs
  // TearDown, where resetting null pointers does nothing.
  void SetUp() override {
    try {
      WindowSettings settings;
      settings.offscreen = true;
      window = std::make_unique<Window>(settings);
    } catch (const WindowError& e) {
      GTEST_SKIP() << "no GL context can be made here: " << e.what();
    }
    events = std::make_unique<WindowEvents>(world, *window);
    probe = &world.CreateGameObject("probe").AddComponent<Probe>();
    // Making a window can queue events of its own, such as shown or focus gained. They are dropped
    // so that a test sees just what it pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // The event reader was built on *window, so it goes before the window does.
  void TearDown() override {
    events.reset();
    window.reset();
  }

  // Takes a copy because SDL wants a pointer it may write through. SDL_PushEvent gives 1 when
  // queued, 0 when filtered out and a negative number on error, so anything but 1 fails.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // SDL_Event is a union: motion and button coordinates live in different members, and the type
  // decides which one is read.
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  static SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  World world;
  std::unique_ptr<Window> window;
  std::unique_ptr<WindowEvents> events;
  Probe* probe = nullptr;
};

TEST_F(OffscreenWindow, IsPortraitWithAContextAndNoVsyncOffscreen) {
  EXPECT_EQ(window->drawableSize(), (Vector2{540, 960}));
  EXPECT_FALSE(window->vsync());
  EXPECT_GT(window->refreshRate(), 0);
}

// The driver is not unloaded with the last window (a later one would start it again).
TEST_F(OffscreenWindow, TheGlDriverStaysLoadedAfterTheWindowCloses) {
  window.reset();
  bool driverLoaded = false;
  // Walks the shared objects now loaded in the process, looking for the names of Mesa drivers.
  // Returning 0 keeps the walk going; a nonzero result would stop it at the first object.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* loaded) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("_dri.so") != std::string::npos || name.find("libgallium") != std::string::npos) *static_cast<bool*>(loaded) = true;
        return 0;
      },
      &driverLoaded);
  EXPECT_TRUE(driverLoaded);
}

TEST_F(OffscreenWindow, LeavingFullscreenGivesBackTheWindowedSize) {
  window->SetFullscreen(true);
  EXPECT_TRUE(window->fullscreen());
  window->SetFullscreen(false);
  EXPECT_FALSE(window->fullscreen());
  EXPECT_EQ(window->size(), (Vector2{540, 960}));
  EXPECT_EQ(window->drawableSize(), (Vector2{540, 960}));
}

TEST_F(OffscreenWindow, AnUncoveredOrResizedWindowMustBeDrawnAgain) {
  // The flag starts out set, so the first frame is drawn without any event. Taking it clears it,
  // which is why each second call answers false.
  EXPECT_TRUE(events->TakeExposed()) << "the first frame";
  EXPECT_FALSE(events->TakeExposed());
  for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_SHOWN}) {
    Push(WindowEvent(what));
    events->Poll();
    EXPECT_TRUE(events->TakeExposed()) << int(what);
    EXPECT_FALSE(events->TakeExposed());
  }
}

TEST_F(OffscreenWindow, MouseDragReachesThePointerHandlerInGamePixels) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900));
  Push(Mouse(SDL_MOUSEMOTION, 120, 800));
  Push(Mouse(SDL_MOUSEBUTTONUP, 130, 700));
  // Were this press let through, `seen` would hold a fourth entry.
  SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
  right.button.button = SDL_BUTTON_RIGHT;  // only the left button aims
  Push(right);
  ASSERT_TRUE(events->Poll());
  world.Step(1.0f / 60);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down-1", "drag-1", "up-1"}));
  ASSERT_EQ(probe->at.size(), 3u);
  // SDL counts y from the top, the game from the bottom: 960 - 900 = 60 for the press and 960 -
  // 700 = 260 for the release. x is unchanged because window and drawable are both 540 wide.
  EXPECT_EQ(probe->at[0], (Vector2{100, 60}));
  EXPECT_EQ(probe->at[2], (Vector2{130, 260}));
}

TEST_F(OffscreenWindow, FingersAreNumberedPointersLikeTheMouse) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 77;
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.25f;
  Push(down);
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  Push(up);
  ASSERT_TRUE(events->Poll());
  world.Step(1.0f / 60);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down0", "up0"}));
  // SDL gives finger positions as fractions of the window: 0.5 * 540 = 270 across, and 0.25 * 960
  // = 240 from the top, which is 720 from the bottom. The SDL finger id 77 becomes pointer 0; the
  // mouse keeps -1.
  EXPECT_EQ(probe->at[0], (Vector2{270, 720}));
}

TEST_F(OffscreenWindow, WindowEventsBecomeApplicationEventsAndEscapeGoesBack) {
  int backs = 0;
  events->onBack = [&] { ++backs; };
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  key.key.repeat = 1;  // a held key goes back once
  Push(key);
  ASSERT_TRUE(events->Poll());
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_EQ(backs, 1);
}

TEST_F(OffscreenWindow, ClosingEndsTheLoopWithoutSteppingAgain) {
  FrameLoop loop(world, *window, *events, nullptr);
  ASSERT_TRUE(loop.RunFrame());
  ASSERT_TRUE(loop.RunFrame());
  const int updates = probe->updates;
  EXPECT_EQ(updates, 2);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // The quit event is already queued, so Run has to notice it before it steps the world; one more
  // step would raise the count to 3.
  loop.Run(nullptr);
  EXPECT_EQ(probe->updates, updates);
}

}  // namespace
