#pragma once
// The colours of one chapter's theme (the game's ThemaColor: 0 blue, 1 green, 2 yellow, 3 red):
// the sky behind the floating stage, the tint laid over every surface and the light's colours.
// Any other theme number gets the blue one.
#include "platform/core/Math.h"

namespace Engine {

struct Palette {
  Color skyTop;
  Color skyBottom;
  Color tint;       // surfaces lean this way, so chapters differ at a glance
  float tintAmount;
  Color light;
  Color ambient;
};

const Palette& PaletteFor(int theme);

}  // namespace Engine
