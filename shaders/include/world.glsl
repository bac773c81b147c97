// The camera, the lights and the air. Names that end in "light" are linear; colours are sRGB.
#ifndef WORLD_GLSL
#define WORLD_GLSL

#include "include/bindings.glsl"

const int kMostLamps = 4;

uniform World {
  mat4 to_clip, to_shadow;
  vec3 eye, right, up, forward;
  vec2 lens;  // half the view, one unit ahead
  vec2 bend;
  float time;
  vec3 wind;
  vec3 to_sun, sun_light, sky_light, ground_light;
  float rim;
  float shadow_strength, shadow_distance, shadow_lift, shadow_blur, pattern_scale;
  vec2 pattern_shift;
  vec3 sky_color;
  float sun_glow;
  vec3 fog_color;
  float fog_density, fog_start;
  vec4 lamp_places[kMostLamps];  // w is the range
  vec3 lamp_lights[kMostLamps];
  vec4 crop;  // the part of the view that is drawn: viewport corners, min then max
} world;

// How far in front of the camera.
float DepthOf(vec3 place) { return dot(place - world.eye, world.forward); }

vec3 Bent(vec3 place) {
  float depth = max(DepthOf(place), 0);
  return place + vec3(world.bend * (depth * depth * 1e-4), 0);
}

vec4 ToClip(vec3 place) { return world.to_clip * vec4(Bent(place), 1); }

// From 0 in clear air to 1.
float FogAt(float depth) { return 1 - exp(-max(depth - world.fog_start, 0) * world.fog_density); }

vec3 Fogged(vec3 color, float depth) { return mix(color, world.fog_color, FogAt(depth)); }

// The wind at a place, in gusts that roll across the ground.
vec3 GustAt(vec3 place) {
  float phase = world.time * 1.9 - place.x * 0.55 - place.z * 0.35;
  return world.wind * (0.35 + 0.65 * sin(phase) + 0.25 * sin(phase * 2.3 + place.z * 1.7));
}

#endif
