/*
 * Evaluates a gradient by running one shared blend twice, over the colour keys and over the alpha
 * keys, so the two lists may differ in length and times. Sorting goes through pointers, leaving
 * the stored key order untouched.
 */
#include "ui/meshfx/Gradient.h"

#include <algorithm>

using namespace Engine;

namespace {

// The value at `time` over keys in any order: the two keys around it blended, the nearest held.
template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float time, Value none, Get get) {
  if (keys.empty()) return none;
  std::vector<const Key*> sorted;
  for (const Key& k : keys) sorted.push_back(&k);
  // A stable sort keeps keys of equal time in list order, which makes a hard step between them
  // predictable.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Key* a, const Key* b) { return a->time < b->time; });
  if (time <= sorted.front()->time) return get(*sorted.front());
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const Key& a = *sorted[i - 1];
    const Key& b = *sorted[i];
    if (time <= b.time) {
      // With keys at 0.2 and 0.6, a time of 0.3 gives f = 0.25.
      const float f = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1.0f;
      return get(a) + (get(b) - get(a)) * f;
    }
  }
  return get(*sorted.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  time = std::clamp(time, 0.0f, 1.0f);
  const Vector3 rgb = Blend(colorKeys, time, Vector3(1, 1, 1),
                            [](const GradientColorKey& k) { return Vector3(k.color.r, k.color.g, k.color.b); });
  const float a = Blend(alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.x, rgb.y, rgb.z, a};
}
