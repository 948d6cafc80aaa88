#pragma once
// Vector types and the rotation conventions of the game world: y up, +z forward, +x right;
// Euler angles in degrees applied z, then x, then y (rotation = Ry * Rx * Rz); a yaw of t turns
// forward to (sin t, 0, cos t). Only the renderer converts to GL's conventions.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Color&) const = default;
};

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 right{1, 0, 0};
}  // namespace Vec3

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

// Length-safe normalise: a zero vector stays zero instead of turning into NaNs.
Vector3 Normalized(const Vector3& v);
float Magnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
// Reflection of a direction about a surface normal (normal need not be unit length).
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
// Angle in degrees between two directions, 0..180.
float Angle(const Vector3& a, const Vector3& b);

Quaternion QuaternionIdentity();
Quaternion Euler(const Vector3& degrees);
// Euler angles of a rotation, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
float WrapDegrees360(float degrees);

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

}  // namespace Engine
