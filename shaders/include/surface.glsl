// The material's own fields. Its texture is `uniform sampler2D surface_texture`.
#ifndef SURFACE_GLSL
#define SURFACE_GLSL

#include "include/bindings.glsl"

uniform Surface {
  vec4 color;
  vec2 uv_scale, uv_offset;
  vec3 emission;
  float gloss;
  vec3 fog_color;  // black for what is added to the picture
  float fogged;
  float cutoff, sway;
  float least_alpha;  // 1 unless it is blended
} surface;

#endif
