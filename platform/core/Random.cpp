#include "platform/core/Random.h"

namespace Engine {

float GameRandom::Range(float min, float max) {
  if (!(min < max)) return min;
  return std::uniform_real_distribution<float>(min, max)(engine_);
}

}  // namespace Engine
