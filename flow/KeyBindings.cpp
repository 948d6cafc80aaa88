/*
 * Finds the keys that do an action from a fixed table of defaults and the player's choice in the
 * preference store. Triggers, IsDown, WentDown and HeldFor all go through KeysOf, which puts the
 * stored or default key ahead of the two alternatives. Nothing is cached here, so a new binding
 * counts from the next call. Rebind is the one function that writes.
 */
#include "flow/KeyBindings.h"

#include "platform/input/KeyInput.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Baltrix {

namespace {
using Engine::PlayerPrefs;

struct Binding {
  KeyAction action;
  std::string_view name;
  std::string_view key;  // the default the player may change
  std::array<std::string_view, 2> alternatives;
};

// Each KeyAction needs a row here, because Of dereferences its search result without testing for a
// miss. The name is also part of the preference key, so renaming one loses the player's stored
// choice.
constexpr std::array<Binding, 3> kBindings{{
    {KeyAction::AimLeft, "AimLeft", "Left", {"A", "DPadLeft"}},
    {KeyAction::AimRight, "AimRight", "Right", {"D", "DPadRight"}},
    {KeyAction::Launch, "Launch", "Space", {"Return", "PadA"}},
}};

const Binding& Of(KeyAction action) {
  return *std::find_if(kBindings.begin(), kBindings.end(), [&](const Binding& b) { return b.action == action; });
}

std::string PrefsKey(KeyAction action) { return "Key_" + std::string(Of(action).name); }

std::vector<std::string> KeysOf(KeyAction action) {
  std::vector<std::string> keys{KeyBindings::Primary(action)};
  for (std::string_view alt : Of(action).alternatives) keys.emplace_back(alt);
  return keys;
}
}  // namespace

namespace KeyBindings {

std::optional<KeyAction> ActionNamed(std::string_view name) {
  for (const Binding& b : kBindings)
    if (b.name == name) return b.action;
  return std::nullopt;
}

std::string_view NameOf(KeyAction action) { return Of(action).name; }

std::string Primary(KeyAction action) { return PlayerPrefs::GetString(PrefsKey(action), Of(action).key); }

// The two actions swap keys: with the defaults, Rebind(Launch, "Left") stores "Space" for AimLeft
// and then "Left" for Launch. Refused keys leave the store untouched.
bool Rebind(KeyAction action, const std::string& key) {
  if (key.empty() || key == "Escape" || key.starts_with("Pad") || key.starts_with("DPad")) return false;
  const std::string old = Primary(action);
  for (const Binding& other : kBindings)
    if (other.action != action && Primary(other.action) == key) PlayerPrefs::SetString(PrefsKey(other.action), old);
  PlayerPrefs::SetString(PrefsKey(action), key);
  PlayerPrefs::Save();
  return true;
}

bool Triggers(KeyAction action, std::string_view key) {
  const std::vector<std::string> keys = KeysOf(action);
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsDown(const Engine::KeyInput& keys, KeyAction action) {
  for (const std::string& k : KeysOf(action))
    if (keys.IsDown(k)) return true;
  return false;
}

bool WentDown(const Engine::KeyInput& keys, KeyAction action) {
  for (const std::string& k : KeysOf(action))
    if (keys.WentDown(k)) return true;
  return false;
}

float HeldFor(const Engine::KeyInput& keys, KeyAction action) {
  float longest = 0;
  for (const std::string& k : KeysOf(action)) longest = std::max(longest, keys.HeldFor(k));
  return longest;
}

}  // namespace KeyBindings
}  // namespace Baltrix
