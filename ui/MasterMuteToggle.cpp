/*
 * Ties a toggle to the audio service's master mute and to a stored preference. Start restores the
 * preference into the service, sets the toggle from it and then listens for changes, which SetIsOn
 * passes to the service and saves.
 */
#include "ui/MasterMuteToggle.h"

#include "platform/audio/AudioService.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Toggle.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(MasterMuteToggle)

Engine::Toggle* MasterMuteToggle::toggle() const { return gameObject().GetComponent<Engine::Toggle>(); }

bool MasterMuteToggle::ChannelMuted() { return Engine::World::Current()->Service<Engine::AudioService>().masterMuted(); }

void MasterMuteToggle::Start() {
  const bool muted = Engine::PlayerPrefs::GetInt(KeyMuted, 0) != 0;
  world().Service<Engine::AudioService>().SetMasterMuted(muted);
  Engine::Toggle* t = toggle();
  if (!t) return;
  // IsOn is virtual, so a derived switch can bring its own display up to date here.
  t->SetIsOnWithoutNotify(IsOn());
  // The handler holds a Ref instead of a bare this, so it does nothing once the component is gone.
  t->onValueChanged += [self = Engine::Ref<MasterMuteToggle>(this)](bool on) {
    if (MasterMuteToggle* m = self.get()) m->SetIsOn(on);
  };
}

bool MasterMuteToggle::IsOn() { return ChannelMuted(); }

void MasterMuteToggle::SetIsOn(bool muted) {
  world().Service<Engine::AudioService>().SetMasterMuted(muted);
  Engine::PlayerPrefs::SetInt(KeyMuted, muted ? 1 : 0);
  Engine::PlayerPrefs::Save();  // at once, as the profile's switches are: a crash keeps it too
}

}  // namespace Baltrix
