#pragma once
// The keys of keyboard play, kept in the preference store beside the profile: each action has
// one key the player may change (the settings' key buttons) and fixed alternatives (A and D,
// Enter, the gamepad's D-pad and A). Escape stays the way back and cannot be taken.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class KeyInput;
}

namespace Baltrix {

enum class KeyAction { AimLeft, AimRight, Launch };

namespace KeyBindings {

std::optional<KeyAction> ActionNamed(std::string_view name);
std::string_view NameOf(KeyAction action);
// The key the player chose, or the default (Left, Right, Space).
std::string Primary(KeyAction action);
// Binds the key (saved at once); a key another action had moves over and that action gets this
// one's old key. False for a key that cannot be bound (Escape, a gamepad's buttons, none).
bool Rebind(KeyAction action, const std::string& key);
// Whether the key, pressed, does the action.
bool Triggers(KeyAction action, std::string_view key);
bool IsDown(const Engine::KeyInput& keys, KeyAction action);
bool WentDown(const Engine::KeyInput& keys, KeyAction action);
// Seconds the longest-held key of the action has been down.
float HeldFor(const Engine::KeyInput& keys, KeyAction action);

}  // namespace KeyBindings
}  // namespace Baltrix
