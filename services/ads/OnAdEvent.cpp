#include "services/ads/OnAdEvent.h"

#include <utility>

namespace NorrikLab {

OnAdEvent& OnAdEvent::operator+=(std::function<void()> handler) {
  if (handler) handlers_.push_back(std::move(handler));
  return *this;
}

void OnAdEvent::operator()() const {
  // A handler may add handlers; the list it would grow is not the one being walked.
  const std::vector<std::function<void()>> handlers = handlers_;
  for (const auto& handler : handlers) handler();
}

}  // namespace NorrikLab
