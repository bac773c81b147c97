#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. Interpolation clamps its fraction.
namespace vornly {

// These do not initialise themselves: write `Vec3 v{}` and `Quat q = kNoRotation`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Mat4 kIdentity{1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
/// 1 for zero too.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Rises from 0 at `from` to 1 at `to`, easing at both ends.
constexpr float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

/// Halves go to the even neighbour. What does not fit is clamped, and a NaN gives 0; so too for the next two.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Steps toward `to` without passing it.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
/// A critically damped spring that arrives in about `smooth_time`; the caller keeps `velocity`.
float SmoothDamp(float from, float to, float& velocity, float smooth_time, float delta);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smooth_time, float delta);

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// Without its height.
inline Vec3 Flattened(Vec3 v) { return {v.x, 0, v.z}; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Zero for a vector shorter than 1e-5.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length >= 1e-5f ? v / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float most) {
  const float length = glm::length(v);
  return length > most ? v * (most / length) : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y. Positive yaw turns +z toward +x.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Turns +z onto `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
/// Cheaper than `Slerp`, and as good for small turns.
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float step);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = kOne);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

}  // namespace vornly
