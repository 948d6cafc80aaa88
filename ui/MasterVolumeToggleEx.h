#pragma once
// A master mute switch that shows its state by its own icon: `toggleImage` shows `MuteIamge`
// while the master channel is muted and `VolumeIamge` while it is audible; the toggle's own
// check mark is removed at the start.
#include "platform/core/Fields.h"
#include "ui/MasterMuteToggle.h"

#include <string>

namespace Engine {
class Image;
}

namespace Baltrix {

class MasterVolumeToggleEx : public MasterMuteToggle {
  BALTRIX_COMPONENT(MasterVolumeToggleEx)

 public:
  std::string VolumeIamge;
  std::string MuteIamge;
  Engine::Ref<Engine::Image> toggleImage;

  void Start() override;
  bool IsOn() override;
  void SetIsOn(bool muted) override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void ShowIcon(bool muted);
};

}  // namespace Baltrix
