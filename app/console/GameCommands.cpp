/*
 * Puts the commands that reach into the game on one console, handing the same session to each
 * registering function.
 */
#include "app/console/GameCommands.h"

namespace Baltrix::App {

void AddGameCommands(Console& console, Session& session) {
  AddInspectorCommands(console, session);
  AddObjectCommand(console, session);
  AddPointerCommands(console, session);
  AddKeyCommand(console, session);
  AddSoundsCommand(console, session);
  AddReplayCommand(console, session);
  AddScreenshotCommand(console, session);
  AddAdsCommand(console, session);
}

}  // namespace Baltrix::App
