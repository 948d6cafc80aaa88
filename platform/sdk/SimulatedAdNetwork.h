#pragma once
// Ad-mediation stand-in: loads take `loadLatency` seconds of real time, fill by `fillRate` and
// by the console's mode, and a shown ad plays as the test advertisement (TestAdvertisement) for
// `adDuration` real seconds. A rewarded one counts down, pays its reward and closes; an
// interstitial offers its close button after `closeButtonDelay` and closes by itself at the end,
// unless `interstitialWaitsForClose` (a player at a window closes it). Close() is that button
// (and the console's early close of either kind; a rewarded one still pays).
// Every callback is queued and delivered from the frame loop, on the main thread, never inside
// the call that caused it, also when `loadOnWorkerThread` simulates the loads on a thread.
#include "platform/core/World.h"
#include "platform/sdk/TestAdvertisement.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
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
  ~SimulatedAdNetwork() override;

  float loadLatency = 0.5f;
  float fillRate = 1.0f;
  float adDuration = 5.0f;
  float closeButtonDelay = 3.0f;
  bool interstitialWaitsForClose = false;
  // Set before the first load.
  bool loadOnWorkerThread = false;
  Mode mode = Mode::Fill;
  std::function<void(const AdCallback&)> callback;

  // Reads loadLatency, fillRate, adDuration and closeButtonDelay from a JSON object; every key
  // is optional, unknown keys and values out of range throw std::runtime_error naming the file
  // and the key, leaving the network as it was.
  void ReadSettings(const std::filesystem::path& file);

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
    double startedAt = 0;
  };
  void Step();
  void Resolve(const AdCallback& ad);
  void Finish(const AdCallback& ad);
  void Queue(AdFormat format, AdCallbackKind kind, const std::string& unit, std::string errorCode = {});
  void ShowOnScreen();
  void LoadOnWorker(AdCallback ad);
  void RunWorker(std::stop_token stop);

  World& world_;
  bool initialized_ = false;
  std::function<void()> onStarted_;
  std::vector<Timed> loading_;
  std::vector<Timed> playing_;
  std::vector<std::string> ready_;
  std::vector<AdCallback> queued_;
  std::minstd_rand random_{1};
  TestAdvertisement screen_;

  // Loads on the worker thread: requests in, finished loads out, both under mutex_.
  struct WorkerLoad {
    AdCallback ad;
    std::chrono::steady_clock::time_point dueAt;
  };
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<WorkerLoad> requested_;
  std::vector<AdCallback> arrived_;
  std::jthread worker_;
};

}  // namespace Engine
