#include "app/console/Console.h"
#include "app/console/GameCommands.h"

namespace Baltrix::App {

// Every run of this build is headless, so there is never a picture to take.
void AddScreenshotCommand(Console& console) {
  console.Add("screenshot", "screenshot FILE", [](const CommandLine&, Reply&) {
    throw ConsoleError("screenshot needs --offscreen");
  });
}

}  // namespace Baltrix::App
