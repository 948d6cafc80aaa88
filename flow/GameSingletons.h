#pragma once
// Empties the class-wide slots of every manager a game scene registers (tables, game, sound,
// camera, pool, ball, ads, pacing), so that a new world of the game starts from none.
namespace Baltrix {
void ResetGameSingletons();
}
