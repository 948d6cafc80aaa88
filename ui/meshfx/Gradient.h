#pragma once
// A colour gradient of colour keys and alpha keys, each at a time from 0 to 1, blended linearly
// between neighbouring keys and held beyond the first and last. A new gradient is white and opaque
// from end to end; a gradient without keys of a kind reads white or opaque for it.
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

#include <vector>

struct GradientColorKey {
  Engine::Color color{1, 1, 1, 1};
  float time = 0;
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, color);
    BALTRIX_FIELD(v, time);
  }
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, alpha);
    BALTRIX_FIELD(v, time);
  }
};

struct Gradient {
  std::vector<GradientColorKey> colorKeys{{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}};
  std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};

  Engine::Color Evaluate(float time) const;
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, colorKeys);
    BALTRIX_FIELD(v, alphaKeys);
  }
};
