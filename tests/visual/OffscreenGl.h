#pragma once
// Fixture of the GL tests: an offscreen window of the given size with the renderer. Where no GL
// context can be made, the test is skipped.
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace Baltrix::testing {

class OffscreenGl : public ::testing::Test {
 protected:
  void OpenWindow(int width, int height) {
    try {
      Engine::WindowSettings settings;
      settings.offscreen = true;
      settings.width = width;
      settings.height = height;
      window = std::make_unique<Engine::Window>(settings);
      renderer = std::make_unique<Engine::GlRenderer>();
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no GL context can be made here: " << e.what();
    }
  }

  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::GlRenderer> renderer;
};

}  // namespace Baltrix::testing
