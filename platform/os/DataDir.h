#pragma once
// Where the player's files live (the preference store, the analytics lines): `--data-dir DIR`
// when given, else $XDG_DATA_HOME/baltrix when that is an absolute path, else
// $HOME/.local/share/baltrix.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

struct DataDirSearch {
  std::string commandLine;  // the --data-dir value, empty when not given
  std::string xdgDataHome;  // $XDG_DATA_HOME, empty when not set
  std::string home;         // $HOME, empty when not set
};

// Throws std::runtime_error when no folder can be named.
std::filesystem::path FindDataDir(const DataDirSearch& search);
// The same, with this process's environment.
std::filesystem::path FindDataDir(std::string_view commandLine = {});

// Creates the folder (mode 0700) when missing. Throws std::runtime_error naming the folder when
// it cannot be made or is not a folder.
void PrepareDataDir(const std::filesystem::path& dir);

}  // namespace Engine
