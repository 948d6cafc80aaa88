#pragma once
// The interface of the mesh-effects picture, built into a world whose screen it sets to
// 400x600 with one canvas unit per pixel: a red-to-blue gradient label (centre (200, 530)), the
// same text through the halftone material (200, 430), a sheared banner (200, 310; 200x60, 30°)
// and a 4x4 checker bent by a free quad.
#include "platform/core/Math.h"

#include <array>

namespace Engine {
class World;
}

namespace Baltrix::testing {

inline constexpr int kMeshFxWidth = 400, kMeshFxHeight = 600;
inline constexpr int kCheckerCells = 4;

// The checker's corners on the screen (y up): bottom-left, top-left, top-right, bottom-right.
std::array<Engine::Vector2, 4> BuildMeshEffectsScene(Engine::World& world);
// Another halftone label with the settings of the first; with a pattern, the pattern's sprite
// in each cell in place of the round dots.
void AddHalftoneLabel(Engine::World& world, Engine::Vector2 at, const char* pattern = nullptr);

}  // namespace Baltrix::testing
