// Angles and vectors of GameUtility.
#include "foundation/utility/GameUtility.h"

#include <algorithm>
#include <cmath>

using Engine::Vector3;

// fmod keeps the sign, so 270 becomes -90 while -270 stays -270.
float GameUtility::WrapAngle(float a) {
  a = std::fmod(a, 360.0f);
  return a > 180 ? a - 360 : a;
}

float GameUtility::Vector3AngleWith180(const Vector3& v1, const Vector3& v2) {
  const float len = glm::length(v1) * glm::length(v2);
  // A zero-length vector has no direction; returning here avoids dividing by zero.
  if (len <= 0) return 0;
  // Rounding can push the quotient just past 1 or -1, where acos would give NaN.
  return std::acos(std::clamp(glm::dot(v1, v2) / len, -1.0f, 1.0f)) * Engine::Rad2Deg;
}

// Measures the turn from v1 to v2 about the up axis: from +z, +x is at 90 and -x, on the negative
// side, at 270.
float GameUtility::Vector3AngleWith360(const Vector3& v1, const Vector3& v2) {
  const float angle = Vector3AngleWith180(v1, v2);
  if (AngleDir(v1, v2, Engine::Vec3::up) != -1) return angle;
  const float result = 360 - angle;
  // An almost full turn is folded back to about 0, so the result can be very slightly negative.
  return result > 359.9999f ? result - 360 : result;
}

// The sign of the triple product; 0 when the directions are parallel or opposite.
float GameUtility::AngleDir(const Vector3& fwd, const Vector3& targetDir, const Vector3& up) {
  const float dir = glm::dot(up, glm::cross(fwd, targetDir));
  return dir > 0 ? 1.0f : dir < 0 ? -1.0f : 0.0f;
}

bool GameUtility::IsFront(const Vector3& p1, const Vector3& p2) { return Vector3AngleWith180(p1, p2) <= 90; }

Vector3 GameUtility::RotateX(const Vector3& v, float angle) {
  const float s = std::sin(angle * Engine::Deg2Rad), c = std::cos(angle * Engine::Deg2Rad);
  return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

// A turn of +90 takes +z to +x, which matches the yaw convention.
Vector3 GameUtility::RotateY(const Vector3& v, float angle) {
  const float s = std::sin(angle * Engine::Deg2Rad), c = std::cos(angle * Engine::Deg2Rad);
  return {v.z * s + v.x * c, v.y, v.z * c - v.x * s};
}

Vector3 GameUtility::RotateZ(const Vector3& v, float angle) {
  const float s = std::sin(angle * Engine::Deg2Rad), c = std::cos(angle * Engine::Deg2Rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
