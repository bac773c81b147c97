/*
 * Does the float, vector and rotation arithmetic behind the header's declarations. Edge cases are
 * settled in a few shared helpers: angles wrap through `Repeat`, whole numbers are made by
 * `Saturate`, and a direction too short to use leaves `Normalized` as exact zero, which the
 * rotation builders can test for.
 */
#include "engine/core/math.h"

#include <limits>

namespace vornly {
namespace {

int Saturate(double whole) {
  using Limits = std::numeric_limits<int>;
  // Converting a NaN or an out-of-range value to int is undefined, so both are dealt with before
  // the cast. A double holds both int limits exactly.
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

// For a unit vector, the axis chosen is never near parallel to it, so the cross product cannot
// vanish.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(v, std::abs(v.x) < 0.9f ? kRight : kUp)); }

}  // namespace

int RoundToInt(float value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on `length` itself: -1e-9 wrapped by 360 becomes 360, which must read as 0.
  // A zero length gives a NaN, which fails both tests and also returns 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, a value of 4 is one past the peak: 3 - |4 - 3| = 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = Distance(from, to);
  // The zero test matters for a negative step, which would otherwise divide by a zero distance.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smooth_time, float delta) {
  // The floor keeps a zero smooth time from dividing by zero. What follows is the spring's exact
  // solution over `delta`, not an approximate step, so a long frame stays stable and two half
  // steps match one whole step but for rounding.
  const float rate = 2 / std::max(smooth_time, 1e-4f);
  const float decay = std::exp(-rate * delta);
  const float offset = from - to;
  const float drift = (velocity + rate * offset) * delta;
  velocity = (velocity - rate * drift) * decay;
  return to + (offset + drift) * decay;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smooth_time, float delta) {
  for (int i = 0; i < 3; ++i) from[i] = SmoothDamp(from[i], to[i], velocity[i], smooth_time, delta);
  return from;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  normal = Normalized(normal);
  return v - normal * Dot(v, normal);
}

float Angle(Vec3 a, Vec3 b) {
  if (LengthSquared(a) * LengthSquared(b) < 1e-30f) return 0;
  // The arctangent stays accurate near 0 and 180 degrees, where an arccosine of the dot product
  // loses precision.
  return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(Vec3 angles) {
  return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // `m[2]` is where +z ends up, so this is its horizontal length; it nears zero when the view is
  // vertical.
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
  // Looking straight up or down, yaw and roll are the same turn: give it all to yaw.
  if (level < 1e-3f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
  return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

Quat AngleAxis(float angle, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(Radians(angle), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  const Vec3 right = Normalized(Cross(up, forward));
  // `up` is parallel to `forward` or zero, so it cannot settle the roll; the shortest turn is
  // used.
  if (right == kZero) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = Dot(from, to);
  // Opposite directions leave both the cross product and 1 + cosine near zero, so a half turn
  // about some perpendicular axis stands in.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
  // Normalizing 1 + cosine with the cross product halves the angle without trigonometry: for a
  // right angle, w is 1 / sqrt(2), the cosine of 45 degrees.
  return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign when the dot product is
  // negative takes the shorter way.
  return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat RotateTowards(Quat from, Quat to, float step) {
  const float angle = Angle(from, to);
  return angle <= step ? to : Slerp(from, to, step / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace vornly
