/*
 * Registers a command that has the session's display write a screenshot to the named file, and
 * reports the name once that has succeeded.
 */
#include "app/console/CommandText.h"
#include "app/console/Console.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"

#include <nlohmann/json.hpp>

namespace Baltrix::App {

void AddScreenshotCommand(Console& console, Session& session) {
  console.Add("screenshot", "screenshot FILE", [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 1, "screenshot FILE");
    Display* display = session.display();
    // A session can be without a display, so the pointer is checked before use.
    if (!display) throw ConsoleError("screenshot needs --offscreen");
    try {
      display->Screenshot(line.args[0]);
    } catch (const std::runtime_error& e) {
      throw ConsoleError(e.what());
    }
    reply["file"] = line.args[0];
  });
}

}  // namespace Baltrix::App
