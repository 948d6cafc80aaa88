/*
 * Shows the stored reduced-motion choice on its object's toggle at Start, then writes each later
 * change back to the preferences.
 */
#include "ui/ReduceMotionToggle.h"

#include "gameplay/effects/CameraShake.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Toggle.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ReduceMotionToggle)

void ReduceMotionToggle::Start() {
  Engine::Toggle* toggle = gameObject().GetComponent<Engine::Toggle>();
  if (!toggle) return;
  // Set without notifying, so showing the stored value does not count as a change.
  toggle->SetIsOnWithoutNotify(CameraShake::MotionReduced());
  toggle->onValueChanged += [](bool on) {
    Engine::PlayerPrefs::SetInt(CameraShake::ReduceMotionKey, on ? 1 : 0);
    Engine::PlayerPrefs::Save();
  };
}

}  // namespace Baltrix
