#pragma once
// The first component of type T that is enabled on an active object, or `fallback`: how the
// renderer picks the one scene-wide setting (a palette, the highlight names) a scene holds.
#include "platform/core/World.h"

namespace Engine {

template <class T>
const T& FirstEnabled(const World& world, const T& fallback) {
  for (const T* c : world.FindObjectsOfType<T>())
    if (c->isActiveAndEnabled()) return *c;
  return fallback;
}

}  // namespace Engine
