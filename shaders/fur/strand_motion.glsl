// What moves strands of fur and hair alike. Declare ColliderBuffer and WindDistortionMap first.
#ifndef STRAND_MOTION_GLSL
#define STRAND_MOTION_GLSL

// Wind as an acceleration, for each unit of strength.
const float kWindReach = 100;

vec3 WindAt(vec3 place, vec3 direction, float strength, float gustiness, float time) {
  vec2 gust_at = place.xz * 0.35 + direction.xz * time * (0.05 + gustiness * 0.5);
  float gust = 0.25 + 0.75 * textureLod(WindDistortionMap, gust_at, 0).r;  // it eases, but never turns back
  return direction * (strength * kWindReach * gust);
}

// Colliders are told apart by bits: the first 32 of the list count.
const uint kMaxColliders = 32;

vec3 NearestOnCore(ColliderStruct collider, vec3 place) {
  if (collider.position2.x == -1000) return collider.position;  // a sphere
  vec3 axis = collider.position2 - collider.position;
  float t = clamp(dot(place - collider.position, axis) / max(dot(axis, axis), 1e-12), 0, 1);
  return collider.position + axis * t;
}

// Of the listed spheres and capsules, those that a strand from `root`, `reach` long, can meet, as bits.
uint CollidersNear(vec3 root, float reach, uint colliders, float margin) {
  uint near = 0;
#ifdef HAS_COLLIDERS
  uint count = min(min(colliders, uint(ColliderBuffer.length())), kMaxColliders);
  for (uint i = 0; i < count; ++i) {
    ColliderStruct collider = ColliderBuffer[i];
    if (distance(root, NearestOnCore(collider, root)) < collider.radius + margin + reach) near |= 1u << i;
  }
#endif
  return near;
}

uint AllColliders(uint colliders) {
  uint count = min(colliders, kMaxColliders);
  return count == kMaxColliders ? ~0u : (1u << count) - 1;
}

// Out of the colliders whose bits are set, by `margin` more.
vec3 OutOfColliders(vec3 place, uint colliders, float margin) {
#ifdef HAS_COLLIDERS
  colliders &= AllColliders(uint(ColliderBuffer.length()));
  while (colliders != 0) {
    ColliderStruct collider = ColliderBuffer[findLSB(colliders)];
    colliders &= colliders - 1;
    vec3 nearest = NearestOnCore(collider, place), away = place - nearest;
    float reach = collider.radius + margin, distance = length(away);
    if (distance < reach) place = nearest + (distance > 1e-6 ? away / distance : vec3(0, 1, 0)) * reach;
  }
#endif
  return place;
}

#endif
