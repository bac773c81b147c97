// Light adds up in linear terms, but under a power law a lit colour is just colour * Shade(light). So colours
// are never decoded, and a vertex shader can work out the two ends of a shadow for the pixels to blend.
#ifndef LIGHTING_GLSL
#define LIGHTING_GLSL

#include "include/world.glsl"

vec3 Shade(vec3 light) { return sqrt(light); }

// Sky and ground, a little fill from the camera, and the rim.
vec3 AmbientLight(vec3 normal, vec3 to_eye) {
  float facing = clamp(dot(normal, to_eye), 0, 1);
  float edge = (1 - facing) * (1 - facing) * (1 - facing);
  // Ground seen at a slant is all edge, and would look washed out.
  float rim = edge * world.rim * 3 * (1 - normal.y * normal.y);
  vec3 around = mix(world.ground_light, world.sky_light, normal.y * 0.5 + 0.5);
  return around * (1 + 0.22 * facing) + world.sky_light * rim;
}

// It wraps a little past the edge of the lit side, which makes things look soft.
vec3 SunLight(vec3 normal) { return world.sun_light * max((dot(normal, world.to_sun) + 0.3) / 1.3, 0); }

vec3 LampLight(vec4 lamp, vec3 light, vec3 place, vec3 normal) {
  vec3 to_lamp = (lamp.xyz - place) / lamp.w;
  float squared = dot(to_lamp, to_lamp) + 1e-6;
  float near = max(1 - squared, 0);
  return light * (near * near * max(dot(normal, to_lamp) * inversesqrt(squared) * 0.6 + 0.4, 0));
}

vec3 LampsLight(vec3 place, vec3 normal) {
  return LampLight(world.lamp_places[0], world.lamp_lights[0], place, normal) +
         LampLight(world.lamp_places[1], world.lamp_lights[1], place, normal) +
         LampLight(world.lamp_places[2], world.lamp_lights[2], place, normal) +
         LampLight(world.lamp_places[3], world.lamp_lights[3], place, normal);
}

#endif
