#pragma once
// The game's random numbers (gold drop offsets, shuffles): one seeded generator per world, so the
// same seed and the same input replay the same run. The start-up seeds it; unseeded it starts
// from a fixed seed.
#include <cstdint>
#include <random>
#include <string>

#include "platform/core/World.h"

namespace Engine {

class GameRandom final : public WorldService {
 public:
  explicit GameRandom(World&) {}

  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // The generator's whole state as text, to continue the same numbers elsewhere (a replay).
  std::string State() const;
  // False, the state unchanged, when the text is not one State() wrote.
  bool SetState(const std::string& state);
  // Uniform in [min, max); min itself when the range is empty.
  float Range(float min, float max);

 private:
  std::mt19937 engine_{5489u};
};

}  // namespace Engine
