#pragma once
// The menus without a pointer: the arrows (and a gamepad's D-pad) move a visible focus ring
// between the buttons a click could reach now (nothing covering them), the nearest one in the
// arrow's direction; Enter, Space or the gamepad's A press the focused one as a click would; a
// focused slider takes left and right itself. During play (no panel over the round) the keys
// aim instead (KeyboardAim). While a key button of the settings waits, the next key pressed is
// bound to its action.
#include "flow/KeyBindings.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
class Selectable;
}  // namespace Engine

namespace Baltrix {

class MenuFocus : public Engine::Component {
  BALTRIX_COMPONENT_NS(Baltrix, MenuFocus)

 public:
  // The ring drawn around the focused control (a child of it while it has the focus).
  Engine::Ref<Engine::RectTransform> Ring;
  Engine::Ref<Engine::Selectable> Focused;

  // The next key pressed (from the next frame on) is bound to the action.
  void CaptureKeyFor(KeyAction action);
  std::optional<KeyAction> Capturing() const { return capturing_; }
  // The focused control's object, or empty.
  std::string FocusedName() const;

  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void Move(int dx, int dy);
  void ShowRing();
  bool TakeCapturedKey();

  std::optional<KeyAction> capturing_;
  std::int64_t captureFrom_ = 0;
};

}  // namespace Baltrix
