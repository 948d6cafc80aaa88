/*
 * Draws floats from a Mersenne Twister and saves or restores its state as text.
 */
#include "platform/core/Random.h"

#include <sstream>

namespace Engine {

float GameRandom::Range(float min, float max) {
  // Also catches NaN bounds; no number is drawn here.
  if (!(min < max)) return min;
  return std::uniform_real_distribution<float>(min, max)(engine_);
}

}  // namespace Engine

namespace Engine {

std::string GameRandom::State() const {
  std::ostringstream out;
  out << engine_;
  return out.str();
}

bool GameRandom::SetState(const std::string& state) {
  std::istringstream in(state);
  // Read aside, so bad text leaves engine_ intact.
  std::mt19937 read;
  if (!(in >> read)) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  engine_ = read;
  return true;
}

}  // namespace Engine
