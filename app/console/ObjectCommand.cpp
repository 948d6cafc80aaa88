#include "app/console/CommandText.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/ObjectPath.h"

#include <nlohmann/json.hpp>

namespace Baltrix::App {

namespace {
constexpr std::string_view kObject = "object NAME|/Root/Child";

Reply Triple(Engine::Vector3 v) { return Floats({v.x, v.y, v.z}); }

// An active object by name, or any object by its path from a root.
Engine::GameObject& FindObject(Engine::World& world, const std::string& text) {
  if (text.starts_with('/')) {
    std::string error;
    if (Engine::GameObject* go = Engine::FollowRootedPath(world.RootObjects(), text, error)) return *go;
    throw ConsoleError(error);
  }
  if (Engine::GameObject* go = world.Find(text)) return *go;
  throw ConsoleError("no active object named '" + text + "' (a path /Root/Child finds inactive ones)");
}
}  // namespace

// Where an object is and whether it shows: what the field lists cannot tell, since the
// transform is no listed component.
void AddObjectCommand(Console& console, Session& session) {
  console.Add("object", std::string(kObject), [&session](const CommandLine& line, Reply& reply) {
    if (line.rest.empty()) throw ConsoleError("usage: " + std::string(kObject));
    const Engine::GameObject& go = FindObject(session.world(), line.rest);
    const Engine::Transform& t = go.transform();
    reply["name"] = go.name;
    reply["tag"] = go.tag;
    reply["layer"] = go.layer;
    reply["activeSelf"] = go.activeSelf();
    reply["activeInHierarchy"] = go.activeInHierarchy();
    reply["position"] = Triple(t.position());
    reply["eulerAngles"] = Triple(t.eulerAngles());
    reply["localScale"] = Triple(t.localScale());
  });
}

}  // namespace Baltrix::App
