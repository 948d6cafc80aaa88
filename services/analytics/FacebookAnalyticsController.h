#pragma once
// Social-network SDK: initialised when the component is created; once it reports itself ready it
// sends the app-activation event, and again at every resume from a pause (pausing sends nothing).
#include "platform/core/Component.h"

namespace NorrikLab {

class FacebookAnalyticsController : public Engine::Component {
  BALTRIX_COMPONENT(FacebookAnalyticsController)

 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  bool IsInitialized() const { return initialized_; }

 private:
  void InitCallback();
  bool initialized_ = false;
};

}  // namespace NorrikLab
