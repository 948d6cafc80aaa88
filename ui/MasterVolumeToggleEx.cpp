/*
 * Adds an icon to the master mute switch by overriding the two calls the base class makes: IsOn
 * when the toggle is first set, and SetIsOn at each change. Both refresh the sprite, so the icon
 * follows the channel without an Update.
 */
#include "ui/MasterVolumeToggleEx.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(MasterVolumeToggleEx)

void MasterVolumeToggleEx::Start() {
  MasterMuteToggle::Start();
  if (Engine::Toggle* t = toggle()) {
    // Only the mark goes; the toggle stays and must not keep pointing at it, hence the reset
    // below.
    if (Engine::Graphic* mark = t->graphic.get()) world().Destroy(mark);
    t->graphic = nullptr;
  }
}

void MasterVolumeToggleEx::ShowIcon(bool muted) {
  if (Engine::Image* image = toggleImage.get()) image->sprite = muted ? MuteIamge : VolumeIamge;
}

bool MasterVolumeToggleEx::IsOn() {
  const bool muted = ChannelMuted();
  ShowIcon(muted);
  return muted;
}

void MasterVolumeToggleEx::SetIsOn(bool muted) {
  ShowIcon(muted);
  MasterMuteToggle::SetIsOn(muted);
}

void MasterVolumeToggleEx::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, VolumeIamge);
  BALTRIX_FIELD(v, MuteIamge);
  BALTRIX_FIELD(v, toggleImage);
}

}  // namespace Baltrix
