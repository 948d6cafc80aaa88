#include "app/console/CommandText.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/Inspector.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

namespace Baltrix::App {

namespace {
constexpr std::string_view kGet = "get Class.Field";
constexpr std::string_view kSet = "set Class.Field VALUE";
constexpr std::string_view kCall = "call Class.Method [ARG]";
constexpr std::string_view kPress = "press NAME|Class.Field";
constexpr std::string_view kFocus = "focus on|off";

// The inspector answers JSON text; the reply embeds it as a value.
Reply Parsed(const std::string& text) { return Reply::parse(text); }

// What a reference field holds, or nullptr when the path names no reference (or an empty one).
Engine::Object* Referenced(const Engine::Inspector& inspector, std::string_view path) {
  try {
    return inspector.Reference(path);
  } catch (const Engine::InspectorError&) {
    return nullptr;
  }
}

// A field holding a screen element answers as a player sees it: a label its text, a control
// whether it shows and can be pressed, an interface object whether it shows. Other references
// answer as the inspector writes them.
std::optional<Reply> AsSeen(Engine::Object* held) {
  if (auto* label = dynamic_cast<Engine::Text*>(held)) return Reply(label->text);
  if (auto* control = dynamic_cast<Engine::Selectable*>(held))
    return Reply{{"active", control->gameObject().activeInHierarchy()}, {"interactable", control->interactable}};
  if (auto* go = dynamic_cast<Engine::GameObject*>(held); go && go->GetComponent<Engine::RectTransform>())
    return Reply(go->activeInHierarchy());
  return std::nullopt;
}

Engine::GameObject* FindByName(Engine::Transform& t, std::string_view name) {
  if (t.gameObject().name == name) return &t.gameObject();
  for (Engine::Transform* child : t.children())
    if (Engine::GameObject* found = FindByName(*child, name)) return found;
  return nullptr;
}

// An object by name, hidden ones too (so that pressing one says it is hidden), active first.
Engine::GameObject* FindAnyObject(Engine::World& world, std::string_view name) {
  if (Engine::GameObject* go = world.Find(name)) return go;
  for (Engine::GameObject* root : world.RootObjects())
    if (Engine::GameObject* found = FindByName(root->transform(), name)) return found;
  return nullptr;
}

Engine::Selectable* ControlOf(Engine::Object* held) {
  if (auto* control = dynamic_cast<Engine::Selectable*>(held)) return control;
  if (auto* component = dynamic_cast<Engine::Component*>(held))
    return component->gameObject().GetComponent<Engine::Selectable>();
  if (auto* go = dynamic_cast<Engine::GameObject*>(held)) return go->GetComponent<Engine::Selectable>();
  return nullptr;
}
}  // namespace

void AddInspectorCommands(Console& console, Session& session) {
  console.Add("get", std::string(kGet), [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 1, kGet);
    const Engine::Inspector inspector(session.world());
    if (auto seen = AsSeen(Referenced(inspector, line.args[0]))) {
      reply["value"] = *seen;
      return;
    }
    reply["value"] = Parsed(inspector.Get(line.args[0]));
  });

  console.Add("set", std::string(kSet), [&session](const CommandLine& line, Reply& reply) {
    const std::string_view value = AfterFirstWord(line);
    if (value.empty()) throw ConsoleError("usage: " + std::string(kSet));
    const Engine::Inspector inspector(session.world());
    inspector.Set(line.args[0], value);
    reply["value"] = Parsed(inspector.Get(line.args[0]));
  });

  console.Add("call", std::string(kCall), [&session](const CommandLine& line, Reply& reply) {
    if (line.args.empty()) throw ConsoleError("usage: " + std::string(kCall));
    const std::string_view argument = AfterFirstWord(line);
    reply["result"] = Parsed(Engine::Inspector(session.world())
                                 .Call(line.args[0], argument.empty() ? std::nullopt
                                                                      : std::optional<std::string_view>(argument)));
  });

  // A click as a player would make it, refused with the reason a player could not.
  console.Add("press", std::string(kPress), [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 1, kPress);
    Engine::World& world = session.world();
    const std::string& target = line.args[0];
    Engine::Object* held = nullptr;
    if (target.find('.') != std::string::npos) {
      held = Engine::Inspector(world).Reference(target);
      if (!held) throw ConsoleError(target + " holds nothing");
    } else {
      held = FindAnyObject(world, target);
      if (!held) throw ConsoleError("no object named '" + target + "'");
    }
    Engine::Selectable* control = ControlOf(held);
    if (!control) throw ConsoleError(target + " is no button");
    const Engine::PressResult result = world.Service<Engine::EventSystem>().Press(*control);
    if (!result) throw ConsoleError(result.reason);
    reply["pressed"] = control->gameObject().name;
  });

  // The window gaining or losing focus, as when a phone sends the game to the background.
  console.Add("focus", std::string(kFocus), [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 1, kFocus);
    const std::string& state = line.args[0];
    if (state != "on" && state != "off") throw ConsoleError("usage: " + std::string(kFocus));
    session.world().SendApplicationFocus(state == "on");
    reply["focus"] = state == "on";
  });
}

}  // namespace Baltrix::App
