/*
 * Plays the part of an ad network: loads take time, may fail, and shown ads run for a while before
 * they hide. Load, Show and Close only change lists and queue callbacks; Step, run in each
 * Routines phase, moves due entries along and then delivers what is queued. With
 * loadOnWorkerThread set, loads wait on a worker thread instead and come back through arrived_.
 * Only requested_ and arrived_ are shared with that thread, under mutex_; the ready, playing and
 * callback lists belong to the main thread.
 */
#include "platform/sdk/SimulatedAdNetwork.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Engine {

SimulatedAdNetwork::SimulatedAdNetwork(World& world) : world_(world), screen_(world) {
  world.AddPhaseHandler(Phase::Routines, [this] { Step(); });
  screen_.onClose = [this] { Close(); };
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  if (worker_.joinable()) {
    // The stop request wakes the worker from either of its waits, and joining here ends it while
    // the mutex and queues it uses still exist.
    worker_.request_stop();
    worker_.join();
  }
}

bool SimulatedAdNetwork::ParseMode(std::string_view text, Mode& mode) {
  static constexpr std::pair<std::string_view, Mode> kModes[] = {
      {"fill", Mode::Fill}, {"nofill", Mode::NoFill}, {"loadfail", Mode::LoadFail}, {"showfail", Mode::ShowFail}};
  for (const auto& [name, value] : kModes)
    if (name == text) {
      mode = value;
      return true;
    }
  return false;
}

void SimulatedAdNetwork::ReadSettings(const std::filesystem::path& file) {
  const auto fail = [&file](const std::string& where, const std::string& why) {
    throw std::runtime_error(file.string() + (where.empty() ? "" : ": " + where) + ": " + why);
  };
  std::ifstream in(file);
  if (!in) fail("", "cannot be read");
  // The false argument turns off exceptions, so bad JSON comes back as a discarded value and is
  // reported with the file's name.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) fail("", "is not valid JSON");
  if (!doc.is_object()) fail("", "must hold a JSON object");
  struct Setting {
    const char* key;
    float* value;
    float max;
  };
  const float unbounded = std::numeric_limits<float>::max();
  const Setting settings[] = {{"loadLatency", &loadLatency, unbounded},
                              {"fillRate", &fillRate, 1.0f},
                              {"adDuration", &adDuration, unbounded},
                              {"closeButtonDelay", &closeButtonDelay, unbounded}};
  // Values are collected first and assigned after the whole file has passed, so one bad entry
  // leaves all settings as they were.
  std::vector<std::pair<float*, float>> read;
  for (const auto& [key, value] : doc.items()) {
    const auto it = std::find_if(std::begin(settings), std::end(settings), [&key = key](const Setting& s) { return key == s.key; });
    if (it == std::end(settings)) fail(key, "is not a setting");
    // The type test must come first, as get<double> throws on a value that is not a number.
    if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > it->max)
      fail(key, it->max == 1.0f ? "must be a number from 0 to 1" : "must be a number of seconds from 0");
    read.emplace_back(it->value, value.get<float>());
  }
  for (const auto& [field, value] : read) *field = value;
}

void SimulatedAdNetwork::Initialize(std::string, std::function<void()> onStarted) {
  // Only stored here; the next Step calls it, so the caller never gets its answer inside
  // Initialize.
  onStarted_ = std::move(onStarted);
}

void SimulatedAdNetwork::Queue(AdFormat format, AdCallbackKind kind, const std::string& unit, std::string errorCode) {
  queued_.push_back({format, kind, unit, std::move(errorCode)});
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& unit) {
  const AdCallback ad{format, AdCallbackKind::Loaded, unit, {}};
  if (loadOnWorkerThread) return LoadOnWorker(ad);
  loading_.push_back({ad, world_.time.unscaledTime + std::max(0.0f, loadLatency)});
}

// A real SDK answers from threads of its own; the worker stands for them. What it finishes is
// picked up by the next frame's step, on the main thread.
void SimulatedAdNetwork::LoadOnWorker(AdCallback ad) {
  const auto latency = std::chrono::duration<double>(std::max(0.0f, loadLatency));
  {
    std::lock_guard lock(mutex_);
    requested_.push_back({std::move(ad), std::chrono::steady_clock::now() +
                                             std::chrono::duration_cast<std::chrono::steady_clock::duration>(latency)});
  }
  // The thread starts with the first worker load and is kept for later ones.
  if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { RunWorker(stop); });
  wake_.notify_one();
}

void SimulatedAdNetwork::RunWorker(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (requested_.empty()) {
      wake_.wait(lock, stop, [this] { return !requested_.empty(); });
      continue;
    }
    // Every load takes the same latency, so the oldest request is the next one due.
    const auto due = requested_.front().dueAt;
    // The predicate is always false, so a notify for a newer request cannot cut the wait short;
    // only the due time or a stop ends it. The lock is released while waiting, so LoadOnWorker can
    // add requests meanwhile.
    wake_.wait_until(lock, stop, due, [] { return false; });
    if (stop.stop_requested()) break;
    arrived_.push_back(std::move(requested_.front().ad));
    requested_.pop_front();
  }
}

bool SimulatedAdNetwork::IsReady(const std::string& unit) const {
  return std::find(ready_.begin(), ready_.end(), unit) != ready_.end();
}

void SimulatedAdNetwork::Show(AdFormat format, const std::string& unit) {
  if (format == AdFormat::Banner) {
    bannerVisible = true;
    return;
  }
  // A banner needs no loaded ad, but the other formats do. In ShowFail mode a ready ad is used up
  // by the failed attempt, so the unit has to be loaded again.
  const auto it = std::find(ready_.begin(), ready_.end(), unit);
  if (it == ready_.end() || mode == Mode::ShowFail) {
    Queue(format, AdCallbackKind::DisplayFailed, unit, it == ready_.end() ? "AD_NOT_READY" : "DISPLAY_FAILED");
    if (it != ready_.end()) ready_.erase(it);
    return;
  }
  ready_.erase(it);
  Queue(format, AdCallbackKind::Displayed, unit);
  Queue(format, AdCallbackKind::RevenuePaid, unit);
  const double now = world_.time.unscaledTime;
  const bool waits = format == AdFormat::Interstitial && interstitialWaitsForClose;
  // An infinite end never counts as due in Step, which leaves such an interstitial playing until
  // Close.
  const double end = waits ? std::numeric_limits<double>::infinity() : now + std::max(0.0f, adDuration);
  playing_.push_back({{format, AdCallbackKind::Hidden, unit, {}}, end, now});
}

// Ends the ad at the front, the one on screen, and returns false if none is playing. A rewarded ad
// closed early still pays, because Finish does not look at the time left.
bool SimulatedAdNetwork::Close() {
  if (playing_.empty()) return false;
  const AdCallback ad = playing_.front().ad;
  playing_.erase(playing_.begin());
  Finish(ad);
  // Refreshes the screen now rather than at the next Step, showing the next ad in the list if
  // there is one.
  ShowOnScreen();
  return true;
}

float SimulatedAdNetwork::playingSecondsLeft() const {
  return playing_.empty() ? 0.0f : static_cast<float>(std::max(0.0, playing_.front().dueAt - world_.time.unscaledTime));
}

// A rewarded ad watched to its end (or closed) pays its reward before it is hidden.
void SimulatedAdNetwork::Finish(const AdCallback& ad) {
  if (ad.format == AdFormat::Rewarded) Queue(ad.format, AdCallbackKind::ReceivedReward, ad.unit);
  Queue(ad.format, AdCallbackKind::Hidden, ad.unit);
}

void SimulatedAdNetwork::Resolve(const AdCallback& ad) {
  // ShowFail fills like Fill, since its failure comes later, in Show. The draw lies from 0 up to
  // but not including 1, so a fillRate of 1 always fills and 0 never does.
  const bool filled = (mode == Mode::Fill || mode == Mode::ShowFail) &&
                      std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < fillRate;
  if (filled) {
    // A unit is listed at most once: loading it twice reports Loaded twice but allows a single
    // Show.
    if (!IsReady(ad.unit)) ready_.push_back(ad.unit);
    Queue(ad.format, AdCallbackKind::Loaded, ad.unit);
  } else {
    Queue(ad.format, AdCallbackKind::LoadFailed, ad.unit, mode == Mode::LoadFail ? "NETWORK_ERROR" : "NO_FILL");
  }
}

void SimulatedAdNetwork::ShowOnScreen() {
  if (playing_.empty()) {
    screen_.HideFullScreen();
  } else {
    const Timed& ad = playing_.front();
    const double now = world_.time.unscaledTime;
    // A rewarded ad has no close button: it counts down, pays and closes.
    const bool closable = ad.ad.format == AdFormat::Interstitial && now - ad.startedAt >= closeButtonDelay;
    // An interstitial counts down to its close button: started at 10 with a delay of 5, it shows 3
    // at time 12. A rewarded ad counts down to its end.
    const double countdown = ad.ad.format == AdFormat::Rewarded ? ad.dueAt - now : ad.startedAt + closeButtonDelay - now;
    screen_.ShowFullScreen(ad.ad.format, static_cast<float>(countdown), closable);
  }
  screen_.ShowBanner(bannerVisible);
}

void SimulatedAdNetwork::Step() {
  if (onStarted_) {
    initialized_ = true;
    // The handler is taken out before it is called, so it runs once, and one set by an Initialize
    // call made inside it is kept for the next frame.
    std::exchange(onStarted_, nullptr)();
  }
  const double now = world_.time.unscaledTime;
  const auto due = [now](const Timed& t) { return t.dueAt <= now; };
  for (auto it = loading_.begin(); it != loading_.end();) {
    if (!due(*it)) {
      ++it;
      continue;
    }
    Resolve(it->ad);
    it = loading_.erase(it);
  }
  std::vector<AdCallback> arrived;
  {
    std::lock_guard lock(mutex_);
    // The swap keeps the lock short; Resolve then runs without it, on the main thread, where
    // ready_ and queued_ may be changed.
    arrived.swap(arrived_);
  }
  for (const AdCallback& ad : arrived) Resolve(ad);
  for (auto it = playing_.begin(); it != playing_.end();) {
    if (!due(*it)) {
      ++it;
      continue;
    }
    // Hidden is queued behind anything Show queued earlier, so even an ad of zero duration reports
    // Displayed first.
    Finish(it->ad);
    it = playing_.erase(it);
  }
  ShowOnScreen();
  // Callbacks raised by these may queue more; those go out on the next frame.
  for (const AdCallback& ad : std::exchange(queued_, {}))
    if (callback) callback(ad);
}

}  // namespace Engine
