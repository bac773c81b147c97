#ifndef SKY_GLSL
#define SKY_GLSL

#include "include/world.glsl"

// The plain sky in a direction of length 1: fog at the horizon and below, and a glow around the sun.
vec3 SkyColor(vec3 direction) {
  float low = 1 - max(direction.y, 0);
  low *= low;
  vec3 color = mix(world.sky_color, world.fog_color, low * low * low);
  float off_sun = 1 - dot(direction, world.to_sun);
  float glow = (0.45 / (1 + off_sun * 25) + 1 / (1 + off_sun * off_sun * 4e5)) * world.sun_glow;
  glow *= clamp(direction.y * 12, 0, 1);
  return color + (1 - color) * min(world.sun_light * (1.5 * glow), 1);
}

#endif
