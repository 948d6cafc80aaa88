#include "platform/sdk/TestAdvertisement.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace Engine {

namespace {

struct Place {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{0, 0};
};

GameObject& AddRect(World& world, const char* name, GameObject& parent, const Place& place) {
  GameObject& go = world.CreateGameObject(name, &parent.transform());
  auto& rect = go.AddComponent<RectTransform>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return go;
}

Image& AddImage(World& world, const char* name, GameObject& parent, const Place& place, Color color,
                const char* sprite = "") {
  Image& image = AddRect(world, name, parent, place).AddComponent<Image>();
  image.color = color;
  image.sprite = sprite;
  if (*sprite) image.type = ImageType::Sliced;
  return image;
}

Text& AddText(World& world, const char* name, GameObject& parent, const Place& place, Message text, int fontSize,
              Color color = {1, 1, 1, 1}) {
  Text& label = AddRect(world, name, parent, place).AddComponent<Text>();
  label.SetMessage(std::move(text));
  label.fontSize = fontSize;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

// A canvas on the game's portrait area, or filling the whole window, letterbox bars included.
GameObject& AddCanvas(World& world, const char* name, int sortingOrder, bool fillWindow) {
  GameObject& go = world.CreateGameObject(name);
  auto& canvas = go.AddComponent<Canvas>();
  if (fillWindow) {
    canvas.scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    canvas.matchWidthOrHeight = 0.5f;
  }
  canvas.sortingOrder = sortingOrder;
  return go;
}

const Place kFill{{0, 0}, {1, 1}, {0, 0}, {0, 0}};

}  // namespace

// Laid out to fit a canvas of 1080 units in either direction, so a landscape window shows it whole.
void TestAdvertisement::BuildFullScreen() {
  GameObject& canvas = AddCanvas(world_, CanvasName, SortingOrder, true);
  // The panel is a raycast target over the whole canvas: the game underneath gets no pointer.
  GameObject& panel = AddImage(world_, "TestAdPanel", canvas, kFill, {0.06f, 0.07f, 0.12f, 1}).gameObject();
  AddImage(world_, "TestAdFrame", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {860, 860}}, {0.22f, 0.55f, 0.95f, 1},
           "Panel")
      .raycastTarget = false;
  AddText(world_, "TestAdTitle", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {800, 160}}, Tr("TEST AD"), 120);
  kind_ = &AddText(world_, "TestAdKind", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {800, 100}}, {}, 64);
  AddText(world_, "TestAdNote", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {760, 160}},
          Tr("Simulated advertisement network\nNo real advertisement is shown"), 44, {0.8f, 0.85f, 0.95f, 1});
  countdown_ = &AddText(world_, "TestAdCountdown", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -460}, {800, 120}}, {}, 72,
                        {1, 0.84f, 0.3f, 1});

  Image& close = AddImage(world_, CloseButtonName, panel, {{1, 1}, {1, 1}, {-110, -110}, {140, 140}},
                          {0.9f, 0.9f, 0.9f, 1}, "Circle");
  close.type = ImageType::Simple;
  close.gameObject().AddComponent<Button>().onClick += [this] {
    if (onClose) onClose();
  };
  AddText(world_, "TestAdCloseLabel", close.gameObject(), kFill, Tr("X"), 80, {0.1f, 0.1f, 0.15f, 1});
  closeButton_ = &close.gameObject();
  canvas_ = &canvas;
}

void TestAdvertisement::BuildBanner() {
  // Along the top of the game's own area: in a wide window the bars beside it stay black.
  GameObject& canvas = AddCanvas(world_, "TestAdBannerCanvas", SortingOrder - 1, false);
  // A banner of 320x50 points, three canvas units to the point, on a black strip.
  GameObject& strip = AddImage(world_, BannerName, canvas, {{0, 1}, {1, 1}, {0, -90}, {0, 180}}, {0, 0, 0, 1}).gameObject();
  GameObject& ad = AddImage(world_, "TestAdBannerAd", strip, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {960, 150}},
                            {0.95f, 0.78f, 0.2f, 1}).gameObject();
  AddText(world_, "TestAdBannerLabel", ad, kFill, Tr("TEST BANNER 320x50"), 56, {0.1f, 0.1f, 0.15f, 1});
  bannerCanvas_ = &canvas;
}

void TestAdvertisement::ShowFullScreen(AdFormat format, float secondsLeft, bool closable) {
  if (!canvas_) BuildFullScreen();
  canvas_->SetActive(true);
  closeButton_->SetActive(closable);
  const bool rewarded = format == AdFormat::Rewarded;
  kind_->SetMessage(rewarded ? Tr("Rewarded video") : Tr("Interstitial"));
  // The rewarded countdown runs to the reward; the interstitial's to its close button.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
  if (secondsLeft <= 0 || std::isinf(secondsLeft)) {
    countdown_->SetMessage({});
    countdown_->text.clear();
  } else {
    countdown_->SetMessage(rewarded ? Tr("Reward in {0}", {seconds}) : Tr("Close in {0}", {seconds}));
  }
}

void TestAdvertisement::HideFullScreen() {
  if (canvas_) canvas_->SetActive(false);
}

void TestAdvertisement::ShowBanner(bool shown) {
  if (!bannerCanvas_ && !shown) return;
  if (!bannerCanvas_) BuildBanner();
  bannerCanvas_->SetActive(shown);
}

}  // namespace Engine
