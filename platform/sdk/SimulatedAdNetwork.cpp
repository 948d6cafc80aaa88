#include "platform/sdk/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

namespace Engine {

SimulatedAdNetwork::SimulatedAdNetwork(World& world) : world_(world) {
  world.AddPhaseHandler(Phase::Routines, [this] { Step(); });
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

void SimulatedAdNetwork::Initialize(std::string, std::function<void()> onStarted) {
  onStarted_ = std::move(onStarted);
}

void SimulatedAdNetwork::Queue(AdFormat format, AdCallbackKind kind, const std::string& unit, std::string errorCode) {
  queued_.push_back({format, kind, unit, std::move(errorCode)});
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& unit) {
  loading_.push_back({{format, AdCallbackKind::Loaded, unit, {}}, world_.time.unscaledTime + std::max(0.0f, loadLatency)});
}

bool SimulatedAdNetwork::IsReady(const std::string& unit) const {
  return std::find(ready_.begin(), ready_.end(), unit) != ready_.end();
}

void SimulatedAdNetwork::Show(AdFormat format, const std::string& unit) {
  if (format == AdFormat::Banner) {
    bannerVisible = true;
    return;
  }
  const auto it = std::find(ready_.begin(), ready_.end(), unit);
  if (it == ready_.end() || mode == Mode::ShowFail) {
    Queue(format, AdCallbackKind::DisplayFailed, unit, it == ready_.end() ? "AD_NOT_READY" : "DISPLAY_FAILED");
    if (it != ready_.end()) ready_.erase(it);
    return;
  }
  ready_.erase(it);
  Queue(format, AdCallbackKind::Displayed, unit);
  Queue(format, AdCallbackKind::RevenuePaid, unit);
  playing_.push_back({{format, AdCallbackKind::Hidden, unit, {}}, world_.time.unscaledTime + std::max(0.0f, adDuration)});
}

bool SimulatedAdNetwork::Close() {
  if (playing_.empty()) return false;
  const AdCallback ad = playing_.front().ad;
  playing_.erase(playing_.begin());
  Finish(ad);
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

void SimulatedAdNetwork::Step() {
  if (onStarted_) {
    initialized_ = true;
    std::exchange(onStarted_, nullptr)();
  }
  const double now = world_.time.unscaledTime;
  const auto due = [now](const Timed& t) { return t.dueAt <= now; };
  for (auto it = loading_.begin(); it != loading_.end();) {
    if (!due(*it)) {
      ++it;
      continue;
    }
    const AdCallback& ad = it->ad;
    const bool filled = (mode == Mode::Fill || mode == Mode::ShowFail) &&
                        std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < fillRate;
    if (filled) {
      if (!IsReady(ad.unit)) ready_.push_back(ad.unit);
      Queue(ad.format, AdCallbackKind::Loaded, ad.unit);
    } else {
      Queue(ad.format, AdCallbackKind::LoadFailed, ad.unit, mode == Mode::LoadFail ? "NETWORK_ERROR" : "NO_FILL");
    }
    it = loading_.erase(it);
  }
  for (auto it = playing_.begin(); it != playing_.end();) {
    if (!due(*it)) {
      ++it;
      continue;
    }
    Finish(it->ad);
    it = playing_.erase(it);
  }
  // Callbacks raised by these may queue more; those go out on the next frame.
  for (const AdCallback& ad : std::exchange(queued_, {}))
    if (callback) callback(ad);
}

}  // namespace Engine
