#pragma once
// The volume-control package's master mute switch: binds the toggle on its object to the master
// channel's muted state (on = muted), which the package keeps in the preference store under
// "VolumeControl.MasterMuted", saved at every change, so that it outlives the run.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace Engine {
class Toggle;
}

namespace Baltrix {

class MasterMuteToggle : public Engine::Component {
  BALTRIX_COMPONENT(MasterMuteToggle)

 public:
  static constexpr std::string_view KeyMuted = "VolumeControl.MasterMuted";

  // The stored state applied to the master channel and the toggle, then every change of the
  // toggle written through IsOn.
  void Start() override;
  virtual bool IsOn();
  virtual void SetIsOn(bool muted);

 protected:
  Engine::Toggle* toggle() const;
  static bool ChannelMuted();
};

}  // namespace Baltrix
