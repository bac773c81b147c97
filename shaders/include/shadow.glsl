#ifndef SHADOW_GLSL
#define SHADOW_GLSL

#include "include/world.glsl"

uniform sampler2DShadow shadow_map;

// Lifted off the surface, so that it does not shade itself.
vec3 ShadowPlace(vec3 place, vec3 normal) {
  return (world.to_shadow * vec4(place + normal * world.shadow_lift, 1)).xyz;
}

// Shadows fade out before the map ends.
float ShadowStrengthAt(float depth) {
  return world.shadow_strength * clamp((1 - depth / world.shadow_distance) * 6, 0, 1);
}

float SunReachAt(vec3 shadow_place, vec2 texels) {
  return textureLod(shadow_map, shadow_place + vec3(texels * world.shadow_blur, 0), 0);
}

// How much of the sun gets there, from 0 to 1. The first is cheap, and enough for a vertex.
float SunReach(vec3 shadow_place, float depth) {
  return mix(1, SunReachAt(shadow_place, vec2(0)), ShadowStrengthAt(depth));
}

float SoftSunReach(vec3 shadow_place, float depth) {
  float reach = SunReachAt(shadow_place, vec2(-0.9, -0.5)) + SunReachAt(shadow_place, vec2(0.9, -0.5)) +
                SunReachAt(shadow_place, vec2(0, 1));
  return mix(1, reach / 3, ShadowStrengthAt(depth));
}

#endif
