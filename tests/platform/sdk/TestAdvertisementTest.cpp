// The simulated network's test advertisement on screen: the full-screen panel above the game's
// canvas taking every press, the close button appearing after its delay, the rewarded countdown
// paying before it closes, the banner strip at the top; the settings file; and loads simulated on
// a worker thread still answering on the main thread.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using Kind = AdCallbackKind;

// Searches depth first and returns the first match, the starting object included, or null.
GameObject* FindIn(Transform& t, std::string_view name) {
  if (t.gameObject().name == name) return &t.gameObject();
  for (Transform* child : t.children())
    if (GameObject* found = FindIn(*child, name)) return found;
  return nullptr;
}

// Hidden objects too.
GameObject* FindAny(World& world, std::string_view name) {
  for (GameObject* root : world.RootObjects())
    if (GameObject* found = FindIn(root->transform(), name)) return found;
  return nullptr;
}

// Sets up a 540 by 960 screen with one game button, and an ad network with fixed times: loads
// without delay, a 5 second advertisement and a close button after 3 seconds. The countdown texts
// and waits in the tests are worked out from these figures.
class AdScreen : public ::testing::Test {
 protected:
  AdScreen() {
    Debug::SetEcho(false);
    world.MakeCurrent();
    world.Service<InputService>().screenSize = {540, 960};
    network.loadLatency = 0;
    network.adDuration = 5;
    network.closeButtonDelay = 3;
    // onMainThread starts true, and one call from another thread turns it false for good, so a
    // single check at the end covers all the callbacks so far.
    network.callback = [this](const AdCallback& ad) {
      calls.push_back(ad.kind);
      onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    };
    // A game button under the advertisement.
    GameObject& canvas = world.CreateGameObject("GameCanvas");
    canvas.AddComponent<Canvas>();
    GameObject& button = world.CreateGameObject("GameBtn", &canvas.transform());
    button.AddComponent<RectTransform>().sizeDelta = {300, 150};
    button.AddComponent<Image>();
    gameButton = &button.AddComponent<Button>();
    gameButton->onClick += [this] { ++gameClicks; };
  }
  ~AdScreen() override { Debug::SetEcho(true); }

  // Steps whole frames of 1/60 second. Adding 0.5 rounds to the nearest frame, since a product
  // that falls just short of 2 would otherwise be cut to one frame.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Step(1.0f / 60);
  }
  // Two frames let the load finish before the show. The clear drops the Loaded call; Displayed
  // still reaches the tests' lists because it comes in a later frame.
  void LoadAndShow(AdFormat format) {
    network.Load(format, "unit");
    Run(2.0f / 60);
    network.Show(format, "unit");
    calls.clear();
  }
  GameObject* Find(const char* name) { return world.Find(name); }
  // Looks among hidden objects because the button is hidden until its delay has passed. The result
  // is used without a null check, so an advertisement must be up.
  Button& CloseButton() { return *FindAny(world, TestAdvertisement::CloseButtonName)->GetComponent<Button>(); }
  // Asks the event system directly and hands back its reason for a refusal, without going through
  // touch input as Tap does.
  PressResult Press(Button& b) { return world.Service<EventSystem>().Press(b); }
  // A finger's tap on the centre of a control, through the input service as a player's.
  void Tap(const Component& c) {
    const Vector2 at = c.gameObject().GetComponent<RectTransform>()->ScreenCenter();
    world.Service<InputService>().PointerDown(0, at);
    world.Service<InputService>().PointerUp(0, at);
    // This frame also moves a running advertisement on by 1/60 second.
    world.Step(1.0f / 60);
  }
  std::string Countdown() { return Find("TestAdCountdown")->GetComponent<Text>()->text; }

  LogCapture log;
  World world;
  // Taken from world, so it has to be declared after it.
  SimulatedAdNetwork& network = world.Service<SimulatedAdNetwork>();
  Button* gameButton = nullptr;
  int gameClicks = 0;
  std::vector<Kind> calls;
  std::thread::id mainThread = std::this_thread::get_id();
  bool onMainThread = true;
};

TEST_F(AdScreen, TheInterstitialCoversTheGameAndOffersItsCloseButtonAfterTheDelay) {
  EXPECT_EQ(FindAny(world, TestAdvertisement::CanvasName), nullptr);  // nothing made before use
  network.interstitialWaitsForClose = true;
  LoadAndShow(AdFormat::Interstitial);
  Run(0.5f);
  ASSERT_NE(Find(TestAdvertisement::CanvasName), nullptr);
  EXPECT_EQ(Find(TestAdvertisement::CanvasName)->GetComponent<Canvas>()->sortingOrder, TestAdvertisement::SortingOrder);
  // After 0.5 seconds 2.5 remain, and the countdown rounds up to 3.
  EXPECT_EQ(Countdown(), "Close in 3");
  EXPECT_EQ(Press(*gameButton).reason, "GameBtn is covered by TestAdPanel");
  EXPECT_NE(Press(CloseButton()).reason.find("is hidden"), std::string::npos);

  Tap(*gameButton);
  EXPECT_EQ(gameClicks, 0);

  // With the earlier 0.5 seconds and the frame of the tap, about 3.1 seconds have passed, just
  // beyond the 3 second delay.
  Run(2.6f);
  EXPECT_EQ(Countdown(), "");
  Tap(CloseButton());
  EXPECT_EQ(calls, (std::vector<Kind>{Kind::Displayed, Kind::RevenuePaid, Kind::Hidden}));
  EXPECT_EQ(Find(TestAdvertisement::CanvasName), nullptr);
  // The same tap that was swallowed above must now reach the game button.
  Tap(*gameButton);
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdScreen, EachFullScreenAdEndsAsItsKindAndSettingSay) {
  // The times stand just before and just after the 5 second length. An interstitial that waits for
  // its close must still be there after 60 seconds, while a rewarded one ends on time even with
  // that setting on.
  struct Case {
    AdFormat format;
    bool waitsForClose;
    float after;  // seconds after the show
    bool stillPlaying;
  } cases[] = {
      {AdFormat::Interstitial, false, 4.9f, true},
      {AdFormat::Interstitial, false, 5.1f, false},  // headless: closes by itself
      {AdFormat::Interstitial, true, 60.0f, true},   // a player at a window closes it
      {AdFormat::Rewarded, true, 4.9f, true},
      {AdFormat::Rewarded, true, 5.1f, false},  // the countdown ends it anyway
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.format) << " " << c.waitsForClose << " " << c.after);
    network.interstitialWaitsForClose = c.waitsForClose;
    LoadAndShow(c.format);
    Run(c.after);
    EXPECT_EQ(network.playing() != nullptr, c.stillPlaying);
    EXPECT_EQ(Find(TestAdvertisement::CanvasName) != nullptr, c.stillPlaying);
    // Ends an advertisement the case left open, so that the next case starts with none.
    if (network.playing()) network.Close();
    Run(1.0f / 60);
  }
}

TEST_F(AdScreen, TheRewardedCountdownPaysThenCloses) {
  LoadAndShow(AdFormat::Rewarded);
  Run(1.0f / 60);
  EXPECT_EQ(Countdown(), "Reward in 5");
  EXPECT_EQ(Find("TestAdKind")->GetComponent<Text>()->text, "Rewarded video");
  Run(3.5f);
  // About 3.52 seconds have passed, leaving 1.48, which rounds up to 2.
  EXPECT_EQ(Countdown(), "Reward in 2");
  EXPECT_NE(Press(CloseButton()).reason.find("is hidden"), std::string::npos);  // none to skip the reward
  Run(1.6f);
  // The reward must come before Hidden, so that a game reacting to the close already knows of it.
  EXPECT_EQ(calls, (std::vector<Kind>{Kind::Displayed, Kind::RevenuePaid, Kind::ReceivedReward, Kind::Hidden}));
  EXPECT_EQ(Find(TestAdvertisement::CanvasName), nullptr);
}

TEST_F(AdScreen, TheBannerIsABlackStripAtTheTopWithTheTestBannerInItsCentre) {
  network.Show(AdFormat::Banner, "banner");
  Run(1.0f / 60);
  GameObject* strip = Find(TestAdvertisement::BannerName);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetComponent<Image>()->color, (Color{0, 0, 0, 1}));
  const Vector2 stripCentre = strip->GetComponent<RectTransform>()->ScreenCenter();
  const Vector2 adCentre = Find("TestAdBannerAd")->GetComponent<RectTransform>()->ScreenCenter();
  EXPECT_NEAR(stripCentre.x, 270, 0.5f);
  EXPECT_NEAR(adCentre.x, 270, 0.5f);
  EXPECT_GT(stripCentre.y, 900);  // along the top of a 960-pixel screen
  EXPECT_TRUE(Press(*gameButton));  // the middle of the screen stays the game's

  network.HideBanner();
  Run(1.0f / 60);
  EXPECT_EQ(Find(TestAdvertisement::BannerName), nullptr);
}

TEST_F(AdScreen, LoadsOnAWorkerThreadAnswerOnTheMainThreadInAFrame) {
  network.loadOnWorkerThread = true;
  network.loadLatency = 0.01f;
  network.Load(AdFormat::Interstitial, "a");
  network.Load(AdFormat::Rewarded, "b");
  // Each round sleeps at least 1 ms and then steps a frame, in which the answers are delivered.
  // The limit of 2000 rounds turns a missing answer into a failed check instead of a hang.
  for (int i = 0; i < 2000 && calls.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    world.Step(1.0f / 60);
  }
  EXPECT_EQ(calls, (std::vector<Kind>{Kind::Loaded, Kind::Loaded}));
  EXPECT_TRUE(onMainThread);
  EXPECT_TRUE(network.IsReady("a"));
  EXPECT_TRUE(network.IsReady("b"));
}

TEST(AdNetworkSettings, AreReadStrictlyAndABadFileChangesNothing) {
  World world;
  auto& network = world.Service<SimulatedAdNetwork>();
  const TempDir dir;
  const auto file = dir.path() / "network.json";
  // These values have exact binary forms, so the checks below can compare floats for equality.
  std::ofstream(file) << R"({"loadLatency":0.25,"fillRate":0.5,"adDuration":4,"closeButtonDelay":1})";
  network.ReadSettings(file);
  EXPECT_EQ(network.loadLatency, 0.25f);
  EXPECT_EQ(network.fillRate, 0.5f);
  EXPECT_EQ(network.adDuration, 4.0f);
  EXPECT_EQ(network.closeButtonDelay, 1.0f);
  // In the second row a valid adDuration of 2 stands ahead of the bad loadLatency. It must not be
  // applied on its own, and the closing check for 4 would show it. An unknown key is refused
  // rather than skipped.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"fillRate":1.5})", "fillRate: must be a number from 0 to 1"},
      {R"({"adDuration":2,"loadLatency":-1})", "loadLatency: must be a number of seconds"},
      {R"({"adDuraton":2})", "adDuraton: is not a setting"},
      {R"({"adDuration":"long"})", "adDuration: must be"},
      {"[1]", "must hold a JSON object"},
      {"{", "is not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Opening the file again empties it, so it holds only this case's text.
    std::ofstream(file) << c.text;
    try {
      network.ReadSettings(file);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(network.adDuration, 4.0f);
  }
}

}  // namespace
}  // namespace Engine
