#pragma once
// A plain 2×2 matrix of the mesh effects. A row vector times the matrix:
// (x, y) * M = (x m00 + y m10, x m01 + y m11).
#include "platform/core/Math.h"

struct Matrix2x2 {
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1;

  Matrix2x2() = default;
  Matrix2x2(float m00, float m01, float m10, float m11) : m00(m00), m01(m01), m10(m10), m11(m11) {}
};

inline Engine::Vector2 operator*(Engine::Vector2 v, const Matrix2x2& m) {
  return {v.x * m.m00 + v.y * m.m10, v.x * m.m01 + v.y * m.m11};
}
