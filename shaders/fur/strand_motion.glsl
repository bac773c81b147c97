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

// Out of the listed spheres and capsules, by `margin` more.
vec3 OutOfColliders(vec3 place, uint colliders, float margin) {
#ifdef HAS_COLLIDERS
  uint count = min(colliders, uint(ColliderBuffer.length()));
  for (uint i = 0; i < count; ++i) {
    ColliderStruct collider = ColliderBuffer[i];
    vec3 nearest = collider.position;
    if (collider.position2.x != -1000) {
      vec3 axis = collider.position2 - collider.position;
      float t = clamp(dot(place - collider.position, axis) / max(dot(axis, axis), 1e-12), 0, 1);
      nearest = collider.position + axis * t;
    }
    vec3 away = place - nearest;
    float reach = collider.radius + margin, distance = length(away);
    if (distance < reach) place = nearest + (distance > 1e-6 ? away / distance : vec3(0, 1, 0)) * reach;
  }
#endif
  return place;
}

#endif
