#pragma once
// The simulated network's test advertisement as the player sees it, made of interface objects on
// canvases of its own above the game's: a full-screen panel that takes every pointer while shown
// (title, kind, countdown and, once allowed, the close button "TestAdCloseBtn"), and the banner, a
// black strip along the top with the test banner in its centre. Built on first use; the network
// says each frame what shows. Works without a window, so the console can press the close button.
#include "platform/core/Ref.h"

#include <functional>

namespace Engine {

class World;
class GameObject;
class Text;
enum class AdFormat;

class TestAdvertisement {
 public:
  static constexpr const char* CloseButtonName = "TestAdCloseBtn";
  static constexpr const char* CanvasName = "TestAdCanvas";
  static constexpr const char* BannerName = "TestAdBanner";
  // Above every canvas of the game.
  static constexpr int SortingOrder = 32000;

  explicit TestAdvertisement(World& world) : world_(world) {}

  // The close button's click.
  std::function<void()> onClose;

  // The full-screen advertisement with the seconds left of its countdown (to the reward of a
  // rewarded one, to the close button of an interstitial; shown when positive and finite) and
  // whether its close button shows.
  void ShowFullScreen(AdFormat format, float secondsLeft, bool closable);
  void HideFullScreen();
  void ShowBanner(bool shown);

 private:
  void BuildFullScreen();
  void BuildBanner();

  World& world_;
  Ref<GameObject> canvas_, closeButton_, bannerCanvas_;
  Ref<Text> kind_, countdown_;
};

}  // namespace Engine
