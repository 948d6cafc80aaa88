#pragma once
// The command line of `baltrix`. ParseOptions throws UsageError with a message fit for the
// player when the line cannot be understood.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Baltrix::App {

enum class Mode { Windowed, Offscreen, Headless };

struct Options {
  Mode mode = Mode::Windowed;
  std::string dataDir;    // empty: the default data folder
  std::string assetsDir;  // empty: searched for
  std::string scene;      // empty: the game scene of the assets, when there is one
  std::string layouts;    // empty: the stage layouts the scene names
  std::optional<std::uint64_t> seed;
  std::string script;  // a file, "-" for standard input, empty for none
  std::string replay;  // a replay file to play (and, headless, to check), empty for none
  std::string frameStates;  // with a replay: where each frame's state hash goes, empty for nowhere
  bool fullscreen = false;
  bool debug = false;  // the screens' test controls answer
  std::optional<std::int32_t> stage;  // with --debug: start straight in this stage
  bool help = false;
  bool version = false;
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The arguments after the program name; "--name value" and "--name=value" both work.
Options ParseOptions(std::span<const std::string_view> args);
std::string_view UsageText();
// "baltrix VERSION" and a line end: the project's version, set by the build.
std::string_view VersionText();

}  // namespace Baltrix::App
