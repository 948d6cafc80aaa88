#pragma once
// Shows the palette of the theme in sight and hides the others: the stage being played, or the
// chapter shown on the title (ThemaColor: BLUE, GREEN, YELLOW, RED, in that order in Palettes).
// A theme without an entry shows the first.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <vector>

namespace Baltrix {

class ThemePalettes : public Engine::Component {
  BALTRIX_COMPONENT_NS(Baltrix, ThemePalettes)

 public:
  std::vector<Engine::Ref<Engine::GameObject>> Palettes;

  // The theme in sight now.
  static int CurrentTheme();

  void Start() override { Update(); }
  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;
};

}  // namespace Baltrix
