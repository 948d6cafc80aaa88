#pragma once
// Where the game's assets are, first match wins: `--assets DIR` when given, else the
// BALTRIX_ASSETS environment variable, else an "assets" folder next to the executable or up to
// three folders above it (a build folder inside the source tree), else PREFIX/share/baltrix/assets
// of an installed game (PREFIX being the folder above the executable's bin/).
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

struct AssetsSearch {
  std::string commandLine;  // the --assets value, empty when not given
  std::string environment;  // BALTRIX_ASSETS, empty when not set
  std::filesystem::path executable;
};

// Throws std::runtime_error naming what was tried; a folder given explicitly must exist.
std::filesystem::path FindAssetsDir(const AssetsSearch& search);
// The same, with this process's environment and executable.
std::filesystem::path FindAssetsDir(std::string_view commandLine = {});

}  // namespace Engine
