#include "app/console/CommandText.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"
#include "platform/input/InputService.h"
#include "platform/input/Joystick.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Baltrix::App {

namespace {
constexpr std::string_view kAim = "aim H V";
constexpr std::string_view kDrag = "drag X1 Y1 X2 Y2";
constexpr std::string_view kPointer = "pointer down|move|up X Y";

Reply Pair(Engine::Vector2 v) { return Floats({v.x, v.y}); }

// Plays a mouse gesture the way a finger makes it, one frame per step, so the game sees the
// finger down before it moves and the move before the release. `during` runs after the move's
// frame, while the finger is still down.
template <class During>
void Gesture(Session& session, Engine::Vector2 from, Engine::Vector2 to, Reply& reply, During during) {
  auto& input = session.world().Service<Engine::InputService>();
  if (input.IsPointerDown(Engine::MousePointerId)) throw ConsoleError("the mouse pointer is already down");
  reply["from"] = Pair(from);
  reply["to"] = Pair(to);
  input.PointerDown(Engine::MousePointerId, from);
  long stepped = session.runner().StepFrames(1);
  input.PointerMove(Engine::MousePointerId, to);
  stepped += session.runner().StepFrames(1);
  during();
  input.PointerUp(Engine::MousePointerId, to);
  stepped += session.runner().StepFrames(1);
  reply["frames"] = stepped;
  reply["frame"] = session.world().time.frameCount;
  if (stepped < 3) reply["interrupted"] = true;
}

float Coordinate(const std::string& text, std::string_view what) {
  const auto f = static_cast<float>(Number(text, what));
  if (!std::isfinite(f)) throw ConsoleError(std::string(what) + " is too large: \"" + text + "\"");
  return f;
}
}  // namespace

void AddPointerCommands(Console& console, Session& session) {
  console.Add("aim", std::string(kAim), [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 2, kAim);
    const Engine::Vector2 aim{Coordinate(line.args[0], "H"), Coordinate(line.args[1], "V")};
    Engine::Joystick* joystick = nullptr;
    for (auto* j : session.world().FindObjectsOfType<Engine::Joystick>())
      if (j->isActiveAndEnabled()) {
        joystick = j;
        break;
      }
    if (!joystick) throw ConsoleError("no active Joystick in the scene");
    const Engine::Vector2 centre = joystick->backgroundPosition;
    const Engine::Vector2 radius = joystick->radius();
    // Read through the reference, not the pointer: the gesture's frames may destroy it.
    const Engine::Ref<Engine::Joystick> stick(*joystick);
    const Engine::Vector2 to = centre + aim * radius;
    if (!std::isfinite(to.x) || !std::isfinite(to.y)) throw ConsoleError("H and V are too large");
    Gesture(session, centre, to, reply, [&] {
      reply["input"] = stick ? Pair(stick->Direction()) : Reply(nullptr);
    });
  });

  console.Add("drag", std::string(kDrag), [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 4, kDrag);
    const Engine::Vector2 from{Coordinate(line.args[0], "X1"), Coordinate(line.args[1], "Y1")};
    const Engine::Vector2 to{Coordinate(line.args[2], "X2"), Coordinate(line.args[3], "Y2")};
    Gesture(session, from, to, reply, [] {});
  });

  // One step of a gesture, for scripts that look at the game in between; it is delivered in the
  // next frame, which this does not step.
  console.Add("pointer", std::string(kPointer), [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 3, kPointer);
    const std::string& step = line.args[0];
    const Engine::Vector2 at{Coordinate(line.args[1], "X"), Coordinate(line.args[2], "Y")};
    auto& input = session.world().Service<Engine::InputService>();
    const bool down = input.IsPointerDown(Engine::MousePointerId);
    if (step == "down") {
      if (down) throw ConsoleError("the mouse pointer is already down");
      input.PointerDown(Engine::MousePointerId, at);
    } else if (step == "move" || step == "up") {
      if (!down) throw ConsoleError("the mouse pointer is not down");
      if (step == "move")
        input.PointerMove(Engine::MousePointerId, at);
      else
        input.PointerUp(Engine::MousePointerId, at);
    } else {
      throw ConsoleError("usage: " + std::string(kPointer));
    }
    reply["at"] = Pair(at);
  });
}

}  // namespace Baltrix::App
