#pragma once
// Opens web links in the player's browser: only http and https links, handed to `xdg-open` as
// a single argument (no shell ever sees them). Anything else is refused with a log line.
// One opener per world; a headless run empties `program`, so links are only recorded.
#include "platform/core/World.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class UrlOpener : public WorldService {
 public:
  explicit UrlOpener(World&) {}

  // On the current world's opener; false when there is no current world.
  static bool OpenURL(std::string_view url);
  static bool IsWebLink(std::string_view url);

  // False when the link was refused or the program could not be started. The program runs
  // detached: it is never waited for and leaves nothing behind.
  bool Open(std::string_view url);

  std::string program = "xdg-open";
  // Environment variables the program does not get (the game's account keys).
  std::vector<std::string> withheldEnvironment;
  std::vector<std::string> opened;  // accepted links, in order
};

}  // namespace Engine
