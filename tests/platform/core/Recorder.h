#pragma once
// A component that writes every lifecycle call into a shared journal, for order tests.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>
#include <vector>

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
};

class Recorder : public Engine::Component {
  BALTRIX_COMPONENT(Recorder)
 public:
  Journal* journal = nullptr;
  std::string label;
  int updates = 0;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (journal) journal->Add(label.empty() ? gameObject().name : label, what);
  }
};

// Adds a Recorder whose journal is set before its creation step runs.
inline Recorder& AddRecorder(Engine::GameObject& go, Journal& j) {
  const bool was = go.activeSelf();
  go.SetActive(false);
  auto& r = go.AddComponent<Recorder>();
  r.journal = &j;
  go.SetActive(was);
  return r;
}
