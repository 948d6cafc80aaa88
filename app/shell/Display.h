#pragma once
// The game on screen: an SDL window (or an offscreen surface) with the GL renderer. A shown
// window also gets the sound card and the paced frame loop, and keeps its size for the next run
// in the state folder; offscreen, the world is stepped as headless and the renderer is only there
// for `screenshot`.
// Construction throws Engine::WindowError when no window or GL context can be made; it touches
// nothing of the world, which may still be loading on another thread.
#include "platform/core/World.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/Window.h"
#include "platform/window/WindowEvents.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

namespace Baltrix::App {

class Display {
 public:
  Display(Engine::World& world, bool offscreen, bool fullscreen, const std::filesystem::path& stateDir);
  ~Display();

  bool offscreen() const { return window_->offscreen(); }
  // Frames, one world step each, until the window is closed or `keepGoing` says no.
  void Run(const std::function<bool()>& keepGoing);
  // While a script steps the world: handles the window's events and presents the frame as it is
  // now, at most once a display period; false once the window was closed.
  bool Refresh();
  // What Escape (or a gamepad's B) and the other keys do from now on.
  void SetKeyHandlers(std::function<void()> back, std::function<void(std::string_view)> key);
  bool closed() const { return closed_; }
  // The world as it is now, drawn at the window's size and written as a PNG.
  void Screenshot(const std::filesystem::path& file);

 private:
  // True when a new picture was drawn (see GlRenderer::Draw).
  bool Draw(Engine::Vector2 size, bool onlyIfChanged);
  // Called after each presented frame: the first starts the gamepad scan (with the vibrations on
  // the pads) and synthesising the sounds (their buffers would only add to the wait and the
  // memory of the first frame), a later one gives a shown window its sound card once they are
  // there. Offscreen the headless record stays, for tests.
  void AfterFrame();
  // The game's wish for fullscreen (Engine::Application) reaches the window, and the window's
  // mode (F11) comes back to the game.
  void FollowScreenMode();

  Engine::World& world_;
  std::filesystem::path placementFile_;
  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::GlRenderer> renderer_;
  std::unique_ptr<Engine::WindowEvents> events_;
  std::future<Engine::SoundBank> sounds_;
  bool soundStarted_ = false;
  bool screenModeKnown_ = false;
  bool shownFullscreen_ = false;
  std::chrono::steady_clock::time_point nextRefresh_{};
  bool closed_ = false;
};

}  // namespace Baltrix::App
