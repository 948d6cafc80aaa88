/*
 * Makes the window and renderer, and for a shown window the event source, then presents frames by
 * one of two routes. Run hands the pacing to a FrameLoop; Refresh is for callers that step the
 * world themselves, and limits its own drawing by the clock. Both call AfterFrame, which puts off
 * the slow start of gamepads and sound until a picture is up. Offscreen, no event source is made
 * and the window placement is neither read nor written.
 */
#include "app/shell/Display.h"

#include "flow/GameManager.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Application.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/render/gl/BufferAge.h"
#include "platform/scene/AssetsDir.h"
#include "platform/sdk/RumbleVibrationBackend.h"
#include "platform/sdk/Vibrator.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/WindowPlacement.h"
#include "ui/UIManager.h"

#include <future>

namespace Baltrix::App {

Display::Display(Engine::World& world, bool offscreen, bool fullscreen, const std::filesystem::path& stateDir)
    : world_(world), placementFile_(stateDir / Engine::WindowPlacement::FileName) {
  Engine::WindowSettings settings;
  settings.offscreen = offscreen;
  settings.fullscreen = fullscreen;
  if (!offscreen) Engine::WindowPlacement::Load(placementFile_).ApplyTo(settings);
  window_ = std::make_unique<Engine::Window>(settings);
  renderer_ = std::make_unique<Engine::GlRenderer>();
  // events_ stays null offscreen, which Refresh and SetKeyHandlers test for.
  if (offscreen) return;
  events_ = std::make_unique<Engine::WindowEvents>(world_, *window_);
  events_->onBack = [] {
    if (UIManager* ui = UIManager::Instance()) ui->OnClickBack();
  };
}

void Display::FollowScreenMode() {
  Engine::Application& app = world_.Service<Engine::Application>();
  // The first call takes the window's mode as the game's wish, so a window opened fullscreen is
  // not switched back by whatever the game held before.
  if (!screenModeKnown_) {
    screenModeKnown_ = true;
    app.fullscreen = shownFullscreen_ = window_->fullscreen();
  }
  // shownFullscreen_ is the mode at the end of the last call, so it tells who changed. Last false
  // and game true: the window is switched. Last and game false but window true: the game follows.
  // When both changed, the game's wish wins.
  if (app.fullscreen != shownFullscreen_)
    window_->SetFullscreen(app.fullscreen);  // the settings' switch
  else
    app.fullscreen = window_->fullscreen();  // F11, or the window manager
  // Read back from the window, so a switch that did not take effect is tried again after the next
  // frame.
  shownFullscreen_ = window_->fullscreen();
}

void Display::AfterFrame() {
  if (offscreen()) return;
  FollowScreenMode();
  // This test must come before valid(): get() below empties the future, and the sounds would be
  // made again.
  if (soundStarted_) return;
  if (!sounds_.valid()) {
    // The gamepad scan, for aiming and for vibrations, waits for the first frame too.
    events_->StartGamepads();
    world_.Service<Engine::Vibrator>().SetBackend(std::make_unique<Engine::RumbleVibrationBackend>());
    sounds_ = std::async(std::launch::async, [] { return Engine::SoundBank(Engine::FindAssetsDir() / "audio", Engine::FindRenderedSounds()); });
    return;
  }
  if (sounds_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Set before the attempt, so a failure leaves the game silent instead of being repeated every
  // frame.
  soundStarted_ = true;
  try {
    // get() rethrows what the worker threw, so failures of the synthesis and of the sound card end
    // in the same warning.
    world_.Service<Engine::AudioService>().SetBackend(std::make_unique<Engine::SdlAudioBackend>(sounds_.get()));
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("no sound: ") + e.what());
  }
}

Display::~Display() {
  if (offscreen()) return;
  // A fullscreen window's size is the screen's: keep the windowed size it had before.
  Engine::WindowPlacement placement = Engine::WindowPlacement::Load(placementFile_);
  placement.fullscreen = window_->fullscreen();
  if (!placement.fullscreen) {
    const Engine::Vector2 size = window_->size();
    placement.width = static_cast<int>(size.x);
    placement.height = static_cast<int>(size.y);
  }
  if (!placement.Save(placementFile_)) Engine::Debug::LogWarning("cannot keep the window's size in " + placementFile_.string());
}

bool Display::Draw(Engine::Vector2 size, bool onlyIfChanged) {
  // Only a back buffer that still holds the frame on show may have just the changed part redrawn.
  const bool kept = Engine::BackBufferAge() == 1;
  return renderer_->Draw(world_, size, {onlyIfChanged, onlyIfChanged && kept});
}

void Display::Run(const std::function<bool()>& keepGoing) {
  Engine::FrameLoop loop(world_, *window_, *events_,
                        [this](bool mustDraw) { return Draw(window_->drawableSize(), !mustDraw); });
  if (!keepGoing() || !loop.RunFrame()) return;
  Engine::Debug::Log("first frame drawn");
  loop.Run([&] {
    AfterFrame();
    return keepGoing();
  });
}

bool Display::Refresh() {
  if (closed_ || !events_) return !closed_;
  const auto now = std::chrono::steady_clock::now();
  if (now < nextRefresh_) return true;
  // Counted from now, not from the last deadline, so a late call is not followed by a burst of
  // frames. At 60 Hz the next one is due about 16.7 ms on.
  nextRefresh_ = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(1.0 / window_->refreshRate()));
  if (!events_->Poll()) {
    closed_ = true;
    return false;
  }
  if (Draw(window_->drawableSize(), !events_->TakeExposed())) window_->Present();
  AfterFrame();
  return true;
}

void Display::SetKeyHandlers(std::function<void()> back, std::function<void(std::string_view)> key) {
  if (!events_) return;
  events_->onBack = std::move(back);
  events_->onKey = std::move(key);
}

void Display::Screenshot(const std::filesystem::path& file) {
  const Engine::Vector2 size = window_->drawableSize();
  Engine::WritePng(renderer_->Capture(world_, static_cast<int>(size.x), static_cast<int>(size.y)), file);
}

}  // namespace Baltrix::App
