#pragma once
// The window's size and fullscreen state, kept between runs in a small text file of the state
// folder ("width 540", "height 960", "fullscreen 0", one a line). A missing, unreadable or odd
// file gives the defaults; sizes are kept within what a screen can show.
#include "platform/window/Window.h"

#include <filesystem>

namespace Engine {

struct WindowPlacement {
  static constexpr const char* FileName = "window.txt";
  static constexpr int MinSize = 120;
  static constexpr int MaxSize = 16384;

  int width = 540;
  int height = 960;
  bool fullscreen = false;

  static WindowPlacement Load(const std::filesystem::path& file);
  // False when the file cannot be written (the window then opens at the default next time).
  bool Save(const std::filesystem::path& file) const;
  void ApplyTo(WindowSettings& settings) const;
};

}  // namespace Engine
