#pragma once
// Member calls scheduled after a delay of game time (the editor's "invoke by name"). A call is
// dropped when its component is destroyed; CancelInvoke drops a component's pending calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace Engine {

class Component;
class World;

class DelayedCalls {
 public:
  explicit DelayedCalls(World& world) : world_(world) {}

  void Invoke(Component& owner, std::string name, std::function<void()> call, float delaySeconds);
  void CancelInvoke(const Component& owner);
  void CancelInvoke(const Component& owner, const std::string& name);
  bool IsInvoking(const Component& owner, const std::string& name) const;

  // Runs the calls that are due, in the order they fall due; the frame loop calls it.
  void Step();

 private:
  struct Call {
    const Component* owner;
    std::shared_ptr<Liveness> ownerLife;
    std::string name;
    std::function<void()> call;
    double due;
    std::uint64_t order;
  };
  World& world_;
  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

// Invoke(*this, "OnObstacleDestroy", [this] { OnObstacleDestroy(); }, 0.2f)
void Invoke(Component& owner, std::string name, std::function<void()> call, float delaySeconds);
void CancelInvoke(Component& owner);

}  // namespace Engine
