#pragma once
// Small scenes for the physics tests: boxes and spheres on fresh objects, and a component that
// writes every physics report its object receives into a shared journal.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/SphereCollider.h"

#include <string>
#include <vector>

struct ReportLog {
  std::vector<std::string> lines;
  std::vector<Engine::Vector3> contacts;  // of the last collision report
};

class ReportListener : public Engine::Component {
  BALTRIX_COMPONENT(ReportListener)
 public:
  ReportLog* log = nullptr;
  void OnTriggerEnter(Engine::Collider& other) override { Note("enter", other); }
  void OnTriggerExit(Engine::Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const Engine::Collision& c) override {
    Note("collide", *c.collider);
    log->contacts = c.contacts;
  }

 private:
  void Note(const char* what, Engine::Collider& other) {
    log->lines.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
  }
};

inline Engine::BoxCollider& AddBox(Engine::World& w, const std::string& name, const Engine::Vector3& at,
                                   const Engine::Vector3& euler = {0, 0, 0}, bool trigger = true) {
  auto& go = w.CreateGameObject(name);
  go.transform().SetPosition(at);
  go.transform().SetEulerAngles(euler);
  auto& box = go.AddComponent<Engine::BoxCollider>();
  box.isTrigger = trigger;
  return box;
}

inline Engine::SphereCollider& AddSphere(Engine::World& w, const std::string& name, const Engine::Vector3& at,
                                         float radius = 0.65f, bool trigger = true) {
  auto& go = w.CreateGameObject(name);
  go.transform().SetPosition(at);
  auto& s = go.AddComponent<Engine::SphereCollider>();
  s.radius = radius;
  s.isTrigger = trigger;
  return s;
}

inline ReportListener& Listen(Engine::Component& on, ReportLog& log) {
  auto& l = on.gameObject().AddComponent<ReportListener>();
  l.log = &log;
  return l;
}

// A unit trigger wall at the origin and a ball of the game's size whose reports are logged.
struct WallAndBall {
  Engine::World w;
  ReportLog log;
  Engine::BoxCollider& wall;
  Engine::SphereCollider& ball;

  explicit WallAndBall(const Engine::Vector3& ballAt)
      : wall(AddBox(w, "wall", {0, 0, 0})), ball(AddSphere(w, "ball", ballAt)) {
    Listen(ball, log);
  }
};
