#pragma once
// The tween settings the components keep as editor numbers, read into the tween service's kinds.
// A number outside the known range reads as the first kind (restart, shortest turn).
#include "platform/tween/RotateTween.h"
#include "platform/tween/Tween.h"

#include <cstdint>

namespace NorrikTweenSettings {

inline Engine::LoopType ToLoopType(std::int32_t n) {
  return n == 1 ? Engine::LoopType::Yoyo : n == 2 ? Engine::LoopType::Incremental : Engine::LoopType::Restart;
}

inline Engine::RotateMode ToRotateMode(std::int32_t n) {
  return n >= 0 && n <= 3 ? static_cast<Engine::RotateMode>(n) : Engine::RotateMode::Fast;
}

}  // namespace NorrikTweenSettings
