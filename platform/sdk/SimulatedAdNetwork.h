#pragma once
// Ad-mediation stand-in: loads take `loadLatency` seconds of real time, fill by `fillRate` and
// by the console's mode, and a shown ad "plays" for `adDuration` real seconds, then closes by
// itself (or at Close()). Every callback is queued and delivered from the frame loop, on the main
// thread, never inside the call that caused it.
#include "platform/core/World.h"

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class AdCallbackKind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RevenuePaid, ReceivedReward };

struct AdCallback {
  AdFormat format;
  AdCallbackKind kind;
  std::string unit;
  std::string errorCode;  // the error code's name on failures, empty otherwise
};

class SimulatedAdNetwork : public WorldService {
 public:
  // fill: loads fill (at fillRate); nofill: every load finds no ad; loadfail: every load fails
  // on the network; showfail: loads fill but every show fails.
  enum class Mode { Fill, NoFill, LoadFail, ShowFail };
  static bool ParseMode(std::string_view text, Mode& mode);

  explicit SimulatedAdNetwork(World& world);

  float loadLatency = 0.5f;
  float fillRate = 1.0f;
  float adDuration = 3.0f;
  Mode mode = Mode::Fill;
  std::function<void(const AdCallback&)> callback;

  // The start-up notification arrives on the next frame.
  void Initialize(std::string sdkKey, std::function<void()> onStarted);
  bool IsInitialized() const { return initialized_; }

  void Load(AdFormat format, const std::string& unit);
  bool IsReady(const std::string& unit) const;
  // A banner is shown and hidden at once; full-screen ads report through the callback.
  void Show(AdFormat format, const std::string& unit);
  void HideBanner() { bannerVisible = false; }
  // The close button of the ad on screen; false when none is playing.
  bool Close();
  // What is on screen: the playing full-screen ad's format and seconds left, the banner.
  const AdCallback* playing() const { return playing_.empty() ? nullptr : &playing_.front().ad; }
  float playingSecondsLeft() const;
  bool bannerVisible = false;

 private:
  struct Timed {
    AdCallback ad;
    double dueAt;
  };
  void Step();
  void Finish(const AdCallback& ad);
  void Queue(AdFormat format, AdCallbackKind kind, const std::string& unit, std::string errorCode = {});

  World& world_;
  bool initialized_ = false;
  std::function<void()> onStarted_;
  std::vector<Timed> loading_;
  std::vector<Timed> playing_;
  std::vector<std::string> ready_;
  std::vector<AdCallback> queued_;
  std::minstd_rand random_{1};
};

}  // namespace Engine
