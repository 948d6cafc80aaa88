// `key down|up|press NAME`: a key or a gamepad button as the window would report it, delivered
// in the next frame (not stepped by the command). `press` is a down and an up in that frame.
#include "app/console/CommandText.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"
#include "platform/input/KeyInput.h"

#include <nlohmann/json.hpp>

namespace Baltrix::App {

namespace {
constexpr std::string_view kKey = "key down|up|press NAME";
}  // namespace

void AddKeyCommand(Console& console, Session& session) {
  console.Add("key", std::string(kKey), [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 2, kKey);
    const std::string& step = line.args[0];
    const std::string& name = line.args[1];
    auto& keys = session.world().Service<Engine::KeyInput>();
    if (step == "down") {
      keys.Press(name);
    } else if (step == "up") {
      keys.Release(name);
    } else if (step == "press") {
      keys.Press(name);
      keys.Release(name);
    } else {
      throw ConsoleError("usage: " + std::string(kKey));
    }
    reply["key"] = name;
  });
}

}  // namespace Baltrix::App
