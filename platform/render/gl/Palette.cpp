/*
 * Hands out one of four fixed palettes, built on the first call and shared by reference from then
 * on.
 */
#include "platform/render/gl/Palette.h"

#include <array>

namespace Engine {

const Palette& PaletteFor(int theme) {
  static const std::array<Palette, 4> palettes{{
      {{0.36f, 0.62f, 0.95f, 1}, {0.05f, 0.10f, 0.30f, 1}, {0.30f, 0.55f, 1.00f, 1}, 0.35f, {1.0f, 0.97f, 0.92f, 1}, {0.30f, 0.36f, 0.50f, 1}},
      {{0.55f, 0.90f, 0.60f, 1}, {0.05f, 0.25f, 0.15f, 1}, {0.35f, 0.85f, 0.40f, 1}, 0.35f, {1.0f, 1.0f, 0.90f, 1}, {0.30f, 0.45f, 0.32f, 1}},
      {{1.00f, 0.90f, 0.50f, 1}, {0.45f, 0.25f, 0.05f, 1}, {1.00f, 0.82f, 0.25f, 1}, 0.35f, {1.0f, 0.95f, 0.85f, 1}, {0.50f, 0.42f, 0.25f, 1}},
      {{1.00f, 0.55f, 0.45f, 1}, {0.30f, 0.03f, 0.08f, 1}, {1.00f, 0.35f, 0.30f, 1}, 0.35f, {1.0f, 0.92f, 0.88f, 1}, {0.50f, 0.28f, 0.28f, 1}},
  }};
  // The index is checked first because operator[] on the array does not check it: -1 and 4 both
  // become 0. The 4 must follow the array's size.
  return palettes[theme >= 0 && theme < 4 ? theme : 0];
}

}  // namespace Engine
