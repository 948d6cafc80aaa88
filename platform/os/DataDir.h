#pragma once
// Where the player's files live (the preference store, the analytics lines): `--data-dir DIR`
// when given, else $XDG_DATA_HOME/baltrix when that is an absolute path, else
// $HOME/.local/share/baltrix. What only this machine needs (the window's size) is state: it goes
// to $XDG_STATE_HOME/baltrix (else $HOME/.local/state/baltrix), or into the --data-dir folder when
// one is given, so a run given its own folder keeps everything there and touches nothing else.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

struct DataDirSearch {
  std::string commandLine;  // the --data-dir value, empty when not given
  std::string xdgDataHome;  // $XDG_DATA_HOME, empty when not set
  std::string home;         // $HOME, empty when not set
  std::string xdgStateHome;  // $XDG_STATE_HOME, empty when not set
};

// Throws std::runtime_error when no folder can be named.
std::filesystem::path FindDataDir(const DataDirSearch& search);
// The same, with this process's environment.
std::filesystem::path FindDataDir(std::string_view commandLine = {});

// Throws std::runtime_error when no folder can be named.
std::filesystem::path FindStateDir(const DataDirSearch& search);
// The same, with this process's environment.
std::filesystem::path FindStateDir(std::string_view commandLine = {});

// Creates the folder (mode 0700) when missing. Throws std::runtime_error naming the folder (as
// `what`) when it cannot be made or is not a folder.
void PrepareDataDir(const std::filesystem::path& dir, std::string_view what = "data folder");

// Moves a file from where an older version kept it to its new place, once: nothing happens when
// the new file exists or the old one does not. False (and both left as they were) when it fails.
bool MoveOnce(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace Engine
