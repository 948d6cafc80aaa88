#pragma once
// A parameterless multicast event: handlers are added with += and all run, in the order they
// were added, each time it is raised. Handlers are never removed; one added while the event is
// being raised runs from the next raise on.
#include <functional>
#include <vector>

namespace NorrikLab {

class OnAdEvent {
 public:
  OnAdEvent& operator+=(std::function<void()> handler);
  void operator()() const;
  std::size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::function<void()>> handlers_;
};

}  // namespace NorrikLab
